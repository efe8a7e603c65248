/*
 * Generates the feedback record's codec: four positions, 0 unused.
 */
#include "backend/records/SendFeedback.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::SendFeedback)
