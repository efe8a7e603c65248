/*
 * Expands the codec macro for CaseModuleState in a single source file.
 */
#include "shared-logic/records/CaseModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::CaseModuleState)
