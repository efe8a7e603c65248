/*
 * Starts the shop's observer when the engine has a ShopModule, and does nothing when it has none.
 */
#include "shared-logic/engine/ISharedLogic.h"
#include "shared-logic/engine/calls/ModuleCalls.h"
#include "shared-logic/engine/modules/ShopModule.h"

namespace fox::shared::calls {

void StartShopObserver(ISharedLogic& engine) {
    if (auto shop = engine.GetModule<ShopModule>()) shop->EnsureObserver();
}

}  // namespace fox::shared::calls
