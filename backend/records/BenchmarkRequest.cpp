/*
 * Defines the codec for the BenchmarkRequest record, whose one key is 1.
 */
#include "backend/records/BenchmarkRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::BenchmarkRequest)
