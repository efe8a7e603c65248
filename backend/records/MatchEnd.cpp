/*
 * Generates the finished-match record's codec: four array positions, position 1 nil.
 */
#include "backend/records/MatchEnd.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::MatchEnd)
