#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/ContractModuleState.h"

namespace fox::shared {

// Keeps contract slots and the day's contracts. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class ContractModule : public SharedLogicModule<ContractModuleState> {
    FOX_CLASS(ContractModule, "CorvidLib.SharedLogic.Modules.ContractModule", SharedLogicModule<ContractModuleState>)
};

}  // namespace fox::shared
