/*
 * Decodes a signal command and hands its signal to the router module within one expression, so the
 * decoded record lives until the call returns.
 */
#include "shared-logic/modules/router/SignalsRouterModule.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::shared::calls {

void ProcessSignal(SharedLogicCore& e, const S::CommandContainer& c) {
    e.Module<SignalsRouterModule>().ProcessSignal(
        Fields(e.ReadCommand<S::SignalsRouterModule_ProcessSignal>(c)).signal);
}

}  // namespace fox::shared::calls
