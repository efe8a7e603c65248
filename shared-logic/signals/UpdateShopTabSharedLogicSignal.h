/*
 * Carries one tab value as argument 0 of a shared-logic signal; an instance built without
 * arguments names the Default tab, so a sender that means another tab has to pass it.
 */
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
    shared::ShopTabType ShopTabType = shared::ShopTabType::Default;
    FOX_SIGNAL(UpdateShopTabSharedLogicSignal, FOX_ARG(0, ShopTabType))
};

}  // namespace fox::shared
