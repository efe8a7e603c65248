/*
 * Defines the codec for LeaderboardGetSeasonInfoRequest, a record with no keys.
 */
#include "backend/records/LeaderboardGetSeasonInfoRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaderboardGetSeasonInfoRequest)
