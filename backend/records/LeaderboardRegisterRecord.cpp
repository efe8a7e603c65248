/*
 * Defines the codec for LeaderboardRegisterRecord, which sends its score as a double.
 */
#include "backend/records/LeaderboardRegisterRecord.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeaderboardRegisterRecord)
