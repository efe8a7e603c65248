/*
 * Generates the writer, reader and JSON dump of a named module's serialized state.
 */
#include "shared-logic/records/ModuleData.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ModuleData)
