/*
 * Defines the codec for GetProfileByFacebookIdRequest, whose keys are 2 and 6.
 */
#include "backend/records/GetProfileByFacebookIdRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::GetProfileByFacebookIdRequest)
