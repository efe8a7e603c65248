/*
 * Defines the codec for LeaguePlayerGlobalRankRequest, which carries just a player identifier.
 */
#include "backend/records/LeaguePlayerGlobalRankRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaguePlayerGlobalRankRequest)
