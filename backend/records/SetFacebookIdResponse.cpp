/*
 * Supplies the record's writer, reader and JSON dump, compiled once here.
 */
#include "backend/records/SetFacebookIdResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::SetFacebookIdResponse)
