/*
 * Defines the codec for LeaderboardGetRankTop, with its type and range numbers.
 */
#include "backend/records/LeaderboardGetRankTop.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaderboardGetRankTop)
