/*
 * Defines the codec for LeaguePlayerLeagueRankRequest, whose one key is 0.
 */
#include "backend/records/LeaguePlayerLeagueRankRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaguePlayerLeagueRankRequest)
