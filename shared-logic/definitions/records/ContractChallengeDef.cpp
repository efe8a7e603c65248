/*
 * Expands the codec macro for ContractChallengeDef by its full name.
 */
#include "shared-logic/definitions/records/ContractChallengeDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ContractChallengeDef)
