#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/RewardLevelModuleState.h"

namespace fox::shared {

// Keeps the level rewards handed out and due. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class RewardLevelModule : public SharedLogicModule<RewardLevelModuleState> {
    FOX_CLASS(RewardLevelModule, "CorvidLib.SharedLogic.Modules.RewardLevelModule", SharedLogicModule<RewardLevelModuleState>)
};

}  // namespace fox::shared
