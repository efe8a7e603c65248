/*
 * Generates the writer, reader and JSON dump of the refresh command, which has no fields.
 */
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ContractModule_HardRefreshContracts)
