/*
 * Generates the writer, reader and JSON dump of the contract module's saved state.
 */
#include "shared-logic/records/ContractModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ContractModuleState)
