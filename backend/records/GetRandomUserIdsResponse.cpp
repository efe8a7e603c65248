/*
 * Defines the codec for GetRandomUserIdsResponse, a list of integer identifiers.
 */
#include "backend/records/GetRandomUserIdsResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::GetRandomUserIdsResponse)
