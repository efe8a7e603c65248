/*
 * Reads the promo command's record and passes its three fields to PromoModule; the local record
 * must outlive r, which only refers to it.
 */
#include "shared-logic/engine/SharedLogicCore.h"
#include "shared-logic/engine/calls/ModuleCalls.h"
#include "shared-logic/engine/modules/PromoModule.h"
#include "shared-logic/records/PromoModule_UsePromo.h"

namespace fox::shared::calls {

void UsePromo(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto record = e.ReadCommand<S::PromoModule_UsePromo>(c);
    const S::PromoModule_UsePromo& r = Fields(record);
    e.Module<PromoModule>().UsePromo(r.promocode, r.function, r.parameter);
}

}  // namespace fox::shared::calls
