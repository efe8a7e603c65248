/*
 * Generates the Facebook id request's codec from its header's key list.
 */
#include "backend/records/SetFacebookIdRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::SetFacebookIdRequest)
