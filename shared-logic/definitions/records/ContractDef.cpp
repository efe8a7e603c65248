/*
 * Expands the codec macro for ContractDef in a single source file.
 */
#include "shared-logic/definitions/records/ContractDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ContractDef)
