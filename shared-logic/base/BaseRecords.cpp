/*
 * Applies the codec macro to the five base record types, each of which needs its full definition
 * from the headers included here.
 */
#include "platform/codec/RecordCodec.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/base/CompositeModuleState.h"
#include "shared-logic/base/EmptyState.h"

FOX_RECORD_CODEC(fox::shared::Command)
FOX_RECORD_CODEC(fox::shared::CommandBatch)
FOX_RECORD_CODEC(fox::shared::ComplexValue)
FOX_RECORD_CODEC(fox::shared::CompositeModuleState)
FOX_RECORD_CODEC(fox::shared::EmptyState)
