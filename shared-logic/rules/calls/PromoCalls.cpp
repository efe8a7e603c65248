/*
 * Reads a promo command's record from its container, then passes code, function and parameter to
 * the promo module; a read that throws leaves the module uncalled.
 */
#include "shared-logic/modules/promo/PromoModule.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::shared::calls {

void UsePromo(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto record = e.ReadCommand<S::PromoModule_UsePromo>(c);
    const S::PromoModule_UsePromo& r = Fields(record);
    e.Module<PromoModule>().UsePromo(r.promocode, r.function, r.parameter);
}

}  // namespace fox::shared::calls
