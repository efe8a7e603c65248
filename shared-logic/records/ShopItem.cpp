/*
 * Supplies the codec for a shop item's five keyed fields.
 */
#include "shared-logic/records/ShopItem.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ShopItem)
