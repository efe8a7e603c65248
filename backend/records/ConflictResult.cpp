/*
 * Defines the codec for ConflictResult, which nests a list of ConflictResultPoints.
 */
#include "backend/records/ConflictResult.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ConflictResult)
