#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/CaseModuleState.h"

namespace fox::shared {

// Keeps case group cooldowns and price multipliers. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class CaseModule : public SharedLogicModule<CaseModuleState> {
    FOX_CLASS(CaseModule, "CorvidLib.SharedLogic.Modules.CaseModule", SharedLogicModule<CaseModuleState>)
};

}  // namespace fox::shared
