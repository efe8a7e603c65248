/*
 * Reads the purchase command's record and passes its id and receipt to IAPShopModule, holding the
 * record in a local throughout the call.
 */
#include "shared-logic/engine/SharedLogicCore.h"
#include "shared-logic/engine/calls/ModuleCalls.h"
#include "shared-logic/engine/modules/IAPShopModule.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"

namespace fox::shared::calls {

void PurchaseIAP(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto r = e.ReadCommand<S::IAPShopModule_PurchaseIAP>(c);
    e.Module<IAPShopModule>().PurchaseIAP(Fields(r).id, Fields(r).receipt);
}

}  // namespace fox::shared::calls
