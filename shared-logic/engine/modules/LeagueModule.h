#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/LeagueModuleState.h"

namespace fox::shared {

// Keeps the league score. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class LeagueModule : public SharedLogicModule<LeagueModuleState> {
    FOX_CLASS(LeagueModule, "CorvidLib.SharedLogic.Modules.LeagueModule", SharedLogicModule<LeagueModuleState>)
};

}  // namespace fox::shared
