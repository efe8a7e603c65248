/*
 * Generates the reset request's codec, for a record without keyed fields.
 */
#include "backend/records/ResetRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ResetRequest)
