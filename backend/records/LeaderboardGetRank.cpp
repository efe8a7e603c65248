/*
 * Defines the codec for LeaderboardGetRank, which has one string key.
 */
#include "backend/records/LeaderboardGetRank.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaderboardGetRank)
