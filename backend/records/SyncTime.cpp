/*
 * Supplies the codec of a request that consists of no fields.
 */
#include "backend/records/SyncTime.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::SyncTime)
