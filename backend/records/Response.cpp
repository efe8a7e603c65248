/*
 * Generates the reply envelope's codec: 15 positions, 0 and 5 unused.
 */
#include "backend/records/Response.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::Response)
