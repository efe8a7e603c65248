/*
 * Subscribes to the inventory module's currency event at load and fires a signal on the bus for
 * each call it receives. Unload ends the subscription, after which no more signals are sent.
 */
#include "backend/services/InventoryListenerService.h"

#include <stdexcept>

#include "backend/services/DropCurrencyLocalSignal.h"

namespace fox::backend {

void InventoryListenerService::Load() {
    // Missing rules or a missing event stop the load with an exception, so the subscription below
    // can use both pointers unchecked.
    if (!_SharedLogic)
        throw std::logic_error("InventoryListenerService loaded without the rules (ISharedLogic)");
    _InventoryModule = _SharedLogic->GetModule<shared::InventoryModule>();
    if (!_InventoryModule || !_InventoryModule->CurrencyGained) {
        throw std::logic_error("InventoryListenerService: the rules have no InventoryModule");
    }
    _currencyGained = _InventoryModule->CurrencyGained->SubscribeScoped(
        [this](const std::string& id, const std::int32_t& amount) { OnCurrencyGained(id, amount); });
}

void InventoryListenerService::Unload() {
    _currencyGained.Reset();
}

void InventoryListenerService::OnCurrencyGained(const std::string& id, std::int32_t amount) {
    // Without a signal bus the change is dropped.
    if (_SignalBus) _SignalBus->FireSignal(DropCurrencyLocalSignal{id, amount});
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::InventoryListenerService)
