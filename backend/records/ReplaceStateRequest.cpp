/*
 * Generates the state replacement's codec: two positions, 0 unused.
 */
#include "backend/records/ReplaceStateRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ReplaceStateRequest)
