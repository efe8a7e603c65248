/*
 * Defines the codec for LeagueDivisionRanksRequest, whose only key is 0.
 */
#include "backend/records/LeagueDivisionRanksRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::LeagueDivisionRanksRequest)
