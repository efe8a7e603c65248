#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/SignalsRouterModuleState.h"

namespace fox::shared {

// Keeps rules signals from the client (keeps nothing). Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class SignalsRouterModule : public SharedLogicModule<SignalsRouterModuleState> {
    FOX_CLASS(SignalsRouterModule, "CorvidLib.SharedLogic.Modules.SignalsRouterModule", SharedLogicModule<SignalsRouterModuleState>)
};

}  // namespace fox::shared
