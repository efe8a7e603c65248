/*
 * Generates the writer, reader and JSON dump of an offer's cooldown.
 */
#include "shared-logic/records/OfferCooldown.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::OfferCooldown)
