#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/records/ShopTabType.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Asks the shop module to refresh one tab.
class UpdateShopTabSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(UpdateShopTabSharedLogicSignal, "UpdateShopTabSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<shared::ShopTabType>>;

    UpdateShopTabSharedLogicSignal() = default;
    explicit UpdateShopTabSharedLogicSignal(shared::ShopTabType shopTabType) : ShopTabType(shopTabType) {}

    shared::ShopTabType ShopTabType = shared::ShopTabType::Default;
    FOX_RECORD(UpdateShopTabSharedLogicSignal, FOX_KEY(0, ShopTabType))
};

}  // namespace fox::shared
