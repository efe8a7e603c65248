/*
 * Generates the request envelope's codec: 48 positions, eight of them unused.
 */
#include "backend/records/Request.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::Request)
