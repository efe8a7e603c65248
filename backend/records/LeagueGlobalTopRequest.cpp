/*
 * Defines the codec for LeagueGlobalTopRequest, a player identifier and an amount.
 */
#include "backend/records/LeagueGlobalTopRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeagueGlobalTopRequest)
