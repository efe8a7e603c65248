/*
 * Generates the writer, reader and JSON dump of the key counts and their optional timers.
 */
#include "shared-logic/records/KeysModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::KeysModuleState)
