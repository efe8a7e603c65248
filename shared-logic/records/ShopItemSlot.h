#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// A shop slot; it carries no data.
class ShopItemSlot : public rt::Object {
    FOX_CLASS(ShopItemSlot, "CorvidLib.SharedLogic.Modules.ShopItemSlot", rt::Object)
public:
    FOX_RECORD(ShopItemSlot)
};

}  // namespace fox::shared
