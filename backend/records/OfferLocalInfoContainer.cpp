/*
 * Generates the stored offer list's codec: one position holding the list.
 */
#include "backend/records/OfferLocalInfoContainer.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::backend::OfferLocalInfoContainer)
