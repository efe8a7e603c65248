/*
 * Generates the writer, reader and JSON dump of the promo module's state, which has no fields.
 */
#include "shared-logic/records/PromoModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::S::PromoModuleState)
