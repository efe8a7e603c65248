#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/ChallengeModuleState.h"

namespace fox::shared {

// Keeps the running challenges by id. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class ChallengesModule : public SharedLogicModule<ChallengeModuleState> {
    FOX_CLASS(ChallengesModule, "CorvidLib.SharedLogic.Modules.ChallengesModule", SharedLogicModule<ChallengeModuleState>)
};

}  // namespace fox::shared
