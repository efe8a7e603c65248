/*
 * Defines the codec for LeaderboardGetRankTopChunkResponse, a list of LeaderboardRecord entries.
 */
#include "backend/records/LeaderboardGetRankTopChunkResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaderboardGetRankTopChunkResponse)
