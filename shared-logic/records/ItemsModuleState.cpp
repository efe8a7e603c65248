/*
 * Generates the writer, reader and JSON dump of the items module's state, which has no fields.
 */
#include "shared-logic/records/ItemsModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemsModuleState)
