/*
 * Applies the purchase command by giving the shop module the recorded id and receipt; a nil record
 * throws in Fields before the purchase runs.
 */
#include "shared-logic/modules/iap/IAPShopModule.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::shared::calls {

void PurchaseIAP(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto r = e.ReadCommand<S::IAPShopModule_PurchaseIAP>(c);
    e.Module<IAPShopModule>().PurchaseIAP(Fields(r).id, Fields(r).receipt);
}

}  // namespace fox::shared::calls
