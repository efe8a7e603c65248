/*
 * Supplies the codec for a record that has no keyed fields.
 */
#include "shared-logic/records/ShopItemSlot.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ShopItemSlot)
