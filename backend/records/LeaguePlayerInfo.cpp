/*
 * Defines the codec for LeaguePlayerInfo, which nests a list of SeasonEndInfo.
 */
#include "backend/records/LeaguePlayerInfo.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaguePlayerInfo)
