/*
 * Generates the command batch's codec: five positions, 0 and 1 unused.
 */
#include "backend/records/ProcessCommandsBatchRequest.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::ProcessCommandsBatchRequest)
