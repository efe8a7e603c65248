/*
 * Defines the codec for InitRequest, whose single key is 1.
 */
#include "backend/records/InitRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::InitRequest)
