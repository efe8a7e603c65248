#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/ExperienceModuleState.h"

namespace fox::shared {

// Keeps the experience points. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class ExperienceModule : public SharedLogicModule<ExperienceModuleState> {
    FOX_CLASS(ExperienceModule, "CorvidLib.SharedLogic.Modules.ExperienceModule", SharedLogicModule<ExperienceModuleState>)
};

}  // namespace fox::shared
