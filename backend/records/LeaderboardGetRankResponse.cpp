/*
 * Defines the codec for LeaderboardGetRankResponse, a rank and a found flag.
 */
#include "backend/records/LeaderboardGetRankResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaderboardGetRankResponse)
