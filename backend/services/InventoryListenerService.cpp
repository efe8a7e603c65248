#include "backend/services/InventoryListenerService.h"

#include <stdexcept>

#include "backend/services/DropCurrencyLocalSignal.h"

namespace fox::backend::SharedLogicClient {

InventoryListenerService::~InventoryListenerService() {
    RemoveSubscription();
}

void InventoryListenerService::Load() {
    if (!_SharedLogic) throw std::logic_error("InventoryListenerService loaded without the rules (ISharedLogic)");
    _InventoryModule = _SharedLogic->GetModule<shared::InventoryModule>();
    if (!_InventoryModule || !_InventoryModule->CurrencyGained) {
        throw std::logic_error("InventoryListenerService: the rules have no InventoryModule");
    }
    RemoveSubscription();
    _currencyGained = _InventoryModule->CurrencyGained->Subscribe(
        [this](const std::string& id, const std::int32_t& amount) { OnCurrencyGained(id, amount); });
    _subscribed = true;
}

void InventoryListenerService::Unload() {
    RemoveSubscription();
}

void InventoryListenerService::OnCurrencyGained(const std::string& id, std::int32_t amount) {
    if (_SignalBus) _SignalBus->FireSignal(DropCurrencyLocalSignal{id, amount});
}

void InventoryListenerService::RemoveSubscription() {
    if (_subscribed && _InventoryModule && _InventoryModule->CurrencyGained)
        _InventoryModule->CurrencyGained->Unsubscribe(_currencyGained);
    _subscribed = false;
}

}  // namespace fox::backend::SharedLogicClient
