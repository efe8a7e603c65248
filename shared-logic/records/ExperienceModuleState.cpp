/*
 * Generates the writer, reader and JSON dump of the experience state.
 */
#include "shared-logic/records/ExperienceModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ExperienceModuleState)
