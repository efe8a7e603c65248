/*
 * Defines the codec for LeaderboardGetRankTopChunk, including the flag beside its index.
 */
#include "backend/records/LeaderboardGetRankTopChunk.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaderboardGetRankTopChunk)
