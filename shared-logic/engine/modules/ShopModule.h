#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/ShopModuleState.h"

namespace fox::shared {

// Keeps the shop tabs, offers and their cooldowns. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class ShopModule : public SharedLogicModule<ShopModuleState> {
    FOX_CLASS(ShopModule, "CorvidLib.SharedLogic.Modules.ShopModule", SharedLogicModule<ShopModuleState>)
};

}  // namespace fox::shared
