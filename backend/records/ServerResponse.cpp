/*
 * Generates the back-end reply view's codec: seven positions, no gaps.
 */
#include "backend/records/ServerResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ServerResponse)
