#pragma once

#include <string>
#include <utility>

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
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<shared::ShopTabType, rt::Nullable<std::string>>>;

    BuyShopItemSharedLogicSignal() = default;
    BuyShopItemSharedLogicSignal(shared::ShopTabType shopTabType, rt::Nullable<std::string> itemId)
        : ShopTabType(shopTabType), ItemId(std::move(itemId)) {}

    shared::ShopTabType ShopTabType = shared::ShopTabType::Default;
    rt::Nullable<std::string> ItemId;
    FOX_RECORD(BuyShopItemSharedLogicSignal, FOX_KEY(0, ShopTabType), FOX_KEY(1, ItemId))
};

}  // namespace fox::shared
