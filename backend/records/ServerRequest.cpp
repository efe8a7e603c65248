/*
 * Generates the wrapped request's codec: five positions, 0 unused.
 */
#include "backend/records/ServerRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ServerRequest)
