/*
 * Reads the username command's record and passes its two fields to AccountInfoModule; the local
 * keeps the record alive until the call returns.
 */
#include "shared-logic/engine/SharedLogicCore.h"
#include "shared-logic/engine/calls/ModuleCalls.h"
#include "shared-logic/engine/modules/AccountInfoModule.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"

namespace fox::shared::calls {

void SetUsername(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto r = e.ReadCommand<S::AccountInfoModule_SetUsername>(c);
    e.Module<AccountInfoModule>().SetUsername(Fields(r).username, Fields(r).reason);
}

}  // namespace fox::shared::calls
