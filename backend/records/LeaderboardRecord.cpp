/*
 * Defines the codec for LeaderboardRecord, the line type of leaderboard replies.
 */
#include "backend/records/LeaderboardRecord.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaderboardRecord)
