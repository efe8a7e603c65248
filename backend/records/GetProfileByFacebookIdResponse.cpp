/*
 * Defines the codec for GetProfileByFacebookIdResponse, including its enum result code.
 */
#include "backend/records/GetProfileByFacebookIdResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::GetProfileByFacebookIdResponse)
