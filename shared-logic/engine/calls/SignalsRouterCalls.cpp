/*
 * Reads the signal command's record and forwards its signal to SignalsRouterModule in one
 * statement, so a temporary record lasts until the call returns.
 */
#include "shared-logic/engine/SharedLogicCore.h"
#include "shared-logic/engine/calls/ModuleCalls.h"
#include "shared-logic/engine/modules/SignalsRouterModule.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"

namespace fox::shared::calls {

void ProcessSignal(SharedLogicCore& e, const S::CommandContainer& c) {
    e.Module<SignalsRouterModule>().ProcessSignal(
        Fields(e.ReadCommand<S::SignalsRouterModule_ProcessSignal>(c)).signal);
}

}  // namespace fox::shared::calls
