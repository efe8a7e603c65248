/*
 * Generates the writer, reader and JSON dump of a queued offer.
 */
#include "shared-logic/records/OfferQueueItem.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::OfferQueueItem)
