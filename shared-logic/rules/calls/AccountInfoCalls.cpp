/*
 * Applies the username command by passing its record's two fields to the account module; a nil
 * record throws in Fields before the operation runs.
 */
#include "shared-logic/modules/account/AccountInfoModule.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::shared::calls {

void SetUsername(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto r = e.ReadCommand<S::AccountInfoModule_SetUsername>(c);
    e.Module<AccountInfoModule>().SetUsername(Fields(r).username, Fields(r).reason);
}

}  // namespace fox::shared::calls
