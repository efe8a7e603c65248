/*
 * Generates the writer, reader and JSON dump of the slot-unlocking command.
 */
#include "shared-logic/records/ContractModule_UnlockSlot.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ContractModule_UnlockSlot)
