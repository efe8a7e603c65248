#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/AdRewardState.h"

namespace fox::shared {

// Keeps advert reward cooldowns and daily counts. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class AdRewardModule : public SharedLogicModule<AdRewardState> {
    FOX_CLASS(AdRewardModule, "Plugins.LibsSymlinks.ConcreteSharedLogic.Modules.AdRewardModule.AdRewardModule", SharedLogicModule<AdRewardState>)
};

}  // namespace fox::shared
