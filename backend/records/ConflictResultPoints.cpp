/*
 * Defines the codec for ConflictResultPoints, the element type of ConflictResult's points list.
 */
#include "backend/records/ConflictResultPoints.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ConflictResultPoints)
