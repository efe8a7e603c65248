/*
 * Generates the writer, reader and JSON dump of a slot and the contract in it.
 */
#include "shared-logic/records/ContractSlot.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ContractSlot)
