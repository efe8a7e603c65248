/*
 * Defines the codec for DefsRequest, a record that has no keys.
 */
#include "backend/records/DefsRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::DefsRequest)
