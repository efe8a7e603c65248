#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/TutorialModuleState.h"

namespace fox::shared {

// Keeps the tutorial in progress and the completed ones. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class TutorialModule : public SharedLogicModule<TutorialModuleState> {
    FOX_CLASS(TutorialModule, "CorvidLib.SharedLogic.Modules.TutorialModule", SharedLogicModule<TutorialModuleState>)
};

}  // namespace fox::shared
