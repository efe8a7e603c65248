#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/Nullable.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/records/IAPShopModuleState.h"
#include "shared-logic/records/StorePurchaseReceipt.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

// Delivers what the player bought with real money: the pack, the currency it stands for, the weapon
// or equipment it unlocks, and one more in the purchase count. The store receipt is the back-end's to
// verify; the rules apply the purchase as sent, like every other command.
class IAPShopModule : public SharedLogicModule<IAPShopModuleState>, public core::IDependent {
    FOX_CLASS(IAPShopModule, "Plugins.LibsSymlinks.ConcreteSharedLogic.Modules.IAPModule.IAPShopModule",
              SharedLogicModule<IAPShopModuleState>, core::IDependent)
    FOX_DEPENDENCIES(IAPShopModule, FOX_DEPENDENCY(_InventoryModule), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_ItemsModule))
public:
    // The id of each pack delivered.
    std::optional<ScheduledAction<std::string>> IAPPackBought;

    // The command. The receipt is neither read nor logged here.
    void PurchaseIAP(const rt::Nullable<std::string>& id,
                     const std::shared_ptr<StorePurchaseReceipt>& receipt);

    // How many in-app packs the player has bought: each purchase command raises it as its last step.
    std::int32_t PurchaseIndex() const;

    void OnInjected() override;

private:
    void ChangeCount(const rt::Nullable<std::string>& id, std::int32_t amount);

    std::shared_ptr<InventoryModule> _InventoryModule;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<ItemsModule> _ItemsModule;
};

}  // namespace fox::shared
