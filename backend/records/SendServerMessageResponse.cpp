/*
 * Generates the inbox-send result's codec: two positions, 0 unused.
 */
#include "backend/records/SendServerMessageResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::SendServerMessageResponse)
