/*
 * Supplies the codec of a session check that has no fields.
 */
#include "backend/records/ValidateSessionRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ValidateSessionRequest)
