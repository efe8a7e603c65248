/*
 * Asks the shop module to ensure its observer, and does nothing when the engine yields no module.
 */
#include "shared-logic/modules/shop/ShopModule.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::shared::calls {

void StartShopObserver(ISharedLogic& engine) {
    if (auto shop = engine.GetModule<ShopModule>()) shop->EnsureObserver();
}

}  // namespace fox::shared::calls
