#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/AccountInfoModuleState.h"

namespace fox::shared {

// Keeps the player's nickname, avatar and how the nickname was set. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class AccountInfoModule : public SharedLogicModule<AccountInfoModuleState> {
    FOX_CLASS(AccountInfoModule, "CorvidLib.SharedLogic.Modules.AccountInfoModule", SharedLogicModule<AccountInfoModuleState>)
};

}  // namespace fox::shared
