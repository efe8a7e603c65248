/*
 * Generates the message-sent flag's codec: two positions, 0 unused.
 */
#include "backend/records/SendMessageResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::SendMessageResponse)
