/*
 * Supplies the codec for the state that wraps the shop.
 */
#include "shared-logic/records/ShopModuleState.h"

#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::shared::ShopModuleState)
