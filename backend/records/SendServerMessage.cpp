/*
 * Generates the codec of a nested ServerMessage's wrapper: two positions.
 */
#include "backend/records/SendServerMessage.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::SendServerMessage)
