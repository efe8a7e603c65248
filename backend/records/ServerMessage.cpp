/*
 * Generates the inbox message's codec: three positions, 0 unused.
 */
#include "backend/records/ServerMessage.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ServerMessage)
