#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/ItemsModuleState.h"

namespace fox::shared {

// Keeps item operations (keeps nothing). Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class ItemsModule : public SharedLogicModule<ItemsModuleState> {
    FOX_CLASS(ItemsModule, "CorvidLib.SharedLogic.Modules.ItemsModule", SharedLogicModule<ItemsModuleState>)
};

}  // namespace fox::shared
