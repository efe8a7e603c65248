/*
 * Generates the writer, reader and JSON dump of the state that wraps the inventory.
 */
#include "shared-logic/records/InventoryModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::InventoryModuleState)
