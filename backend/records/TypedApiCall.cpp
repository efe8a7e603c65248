/*
 * Supplies the codec that writes the operation number and argument bytes.
 */
#include "backend/records/TypedApiCall.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::TypedApiCall)
