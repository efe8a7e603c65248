/*
 * Supplies the codec for the promo request's single text field.
 */
#include "backend/records/UsePromo.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::UsePromo)
