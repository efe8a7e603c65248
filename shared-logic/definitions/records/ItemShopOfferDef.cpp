/*
 * Expands the record codec for ItemShopOfferDef: writer, reader and JSON dump.
 */
#include "shared-logic/definitions/records/ItemShopOfferDef.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ItemShopOfferDef)
