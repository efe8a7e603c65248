/*
 * Generates the per-offer counters' codec: four array positions, no gaps.
 */
#include "backend/records/OfferLocalInfo.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::backend::OfferLocalInfo)
