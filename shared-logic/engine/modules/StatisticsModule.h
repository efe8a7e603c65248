#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/StatisticsModuleState.h"

namespace fox::shared {

// Keeps match statistics and achievements. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class StatisticsModule : public SharedLogicModule<StatisticsModuleState> {
    FOX_CLASS(StatisticsModule, "CorvidLib.SharedLogic.Modules.StatisticsModule", SharedLogicModule<StatisticsModuleState>)
};

}  // namespace fox::shared
