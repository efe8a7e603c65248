#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/rules/calls/ModuleCalls.h"
#include "shared-logic/rules/modules/ShopModule.h"

namespace fox::shared::calls {

void StartShopObserver(ISharedLogic& engine) {
    if (auto shop = engine.GetModule<ShopModule>()) shop->EnsureObserver();
}

}  // namespace fox::shared::calls
