/*
 * Defines the codec for LeagueRegisterResponse, which nests a LeaguePlayerInfo.
 */
#include "backend/records/LeagueRegisterResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeagueRegisterResponse)
