/*
 * Describes a purchase to the shared rules by two values, the shop tab and the item's id.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/records/ShopTabType.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Buys an item of a shop tab.
class BuyShopItemSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(BuyShopItemSharedLogicSignal, "BuyShopItemSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    // Inside the class the bare name ShopTabType means this field, hence the shared:: prefix on
    // the type.
    shared::ShopTabType ShopTabType = shared::ShopTabType::Default;
    rt::Nullable<std::string> ItemId;
    FOX_SIGNAL(BuyShopItemSharedLogicSignal, FOX_ARG(0, ShopTabType), FOX_ARG(1, ItemId))
};

}  // namespace fox::shared
