/*
 * Defines the codec for LeaderboardGetSeasonInfoResponse, a season identifier and index.
 */
#include "backend/records/LeaderboardGetSeasonInfoResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaderboardGetSeasonInfoResponse)
