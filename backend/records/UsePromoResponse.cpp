/*
 * Supplies the codec for the promo outcome and its nullable texts.
 */
#include "backend/records/UsePromoResponse.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::UsePromoResponse)
