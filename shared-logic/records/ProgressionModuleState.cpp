/*
 * Generates the writer, reader and JSON dump of the session and battle progress.
 */
#include "shared-logic/records/ProgressionModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ProgressionModuleState)
