/*
 * Generates the writer, reader and JSON dump of the promo code command.
 */
#include "shared-logic/records/PromoModule_UsePromo.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::PromoModule_UsePromo)
