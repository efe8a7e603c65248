#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/IAPShopModuleState.h"

namespace fox::shared {

// Keeps the count of in-app purchases applied. Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class IAPShopModule : public SharedLogicModule<IAPShopModuleState> {
    FOX_CLASS(IAPShopModule, "Plugins.LibsSymlinks.ConcreteSharedLogic.Modules.IAPModule.IAPShopModule", SharedLogicModule<IAPShopModuleState>)
public:
    // How many in-app packs the player has bought: each purchase command raises it as its last step.
    std::int32_t PurchaseIndex() const { return State->PurchaseIndex; }
};

}  // namespace fox::shared
