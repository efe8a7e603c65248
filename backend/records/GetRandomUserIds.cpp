/*
 * Defines the codec for GetRandomUserIds, which holds two exclusion lists.
 */
#include "backend/records/GetRandomUserIds.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::GetRandomUserIds)
