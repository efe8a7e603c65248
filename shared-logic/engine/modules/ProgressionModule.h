#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/ProgressionModuleState.h"

namespace fox::shared {

// Keeps sessions, battles and play time. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class ProgressionModule : public SharedLogicModule<ProgressionModuleState> {
    FOX_CLASS(ProgressionModule, "CorvidLib.SharedLogic.Modules.ProgressionModule", SharedLogicModule<ProgressionModuleState>)
};

}  // namespace fox::shared
