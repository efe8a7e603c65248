/*
 * Defines the codec for LeaderboardGetRankTopResponse, another list of LeaderboardRecord entries.
 */
#include "backend/records/LeaderboardGetRankTopResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaderboardGetRankTopResponse)
