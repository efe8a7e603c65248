/*
 * Generates the season result's codec: seven positions, no gaps.
 */
#include "backend/records/SeasonEndInfo.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::SeasonEndInfo)
