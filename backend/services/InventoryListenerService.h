#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::backend {

// Relays the rules' currency changes to the client: every CurrencyGained call that a delivery of
// scheduled actions hands over becomes one DropCurrencyLocalSignal, in delivery order.
class InventoryListenerService : public core::CoreContextService {
    FOX_CLASS(InventoryListenerService, "InventoryListenerService", core::CoreContextService)
    FOX_DEPENDENCIES(InventoryListenerService, FOX_DEPENDENCY(_SharedLogic))
public:
    void Load() override;
    void Unload() override;

private:
    void OnCurrencyGained(const std::string& id, std::int32_t amount);

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    rt::ScopedSubscription _currencyGained;  // last: it ends before what the handler uses
};

}  // namespace fox::backend
