/*
 * Keeps a running count of the held keys and redraws the chest widget from it. Load resolves the
 * widget, reads the count from the wallet, finds the battle case and subscribes to currency gains;
 * from then on OnCurrencyGained adjusts the count and calls UpdateView. Only the call from Load
 * asks for the count-up animation, since that is when the player comes back to the menu.
 */
#include "menu/cases/MenuCaseService.h"

#include <algorithm>
#include <string>

#include "core/logging/ConsoleLog.h"
#include "menu/cases/BattleCaseViews.h"
#include "menu/shop/ShopViews.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/keys/KeysModule.h"
#include "ui/views/progress/CurrentProgressTextView.h"
#include "ui/views/progress/NextProgressTextView.h"

namespace fox::menu {

MenuCaseService::~MenuCaseService() = default;

void MenuCaseService::Load() {
    if (_UiPanelsService)
        _LobbyPanel = engine::Ref<ui::LobbyPanel>(_UiPanelsService->GetPanel<ui::LobbyPanel>());
    if (_LobbyPanel) _ChestWidgetView = engine::Ref<ChestWidgetView>(_LobbyPanel->GetView<ChestWidgetView>());
    if (_SharedLogic) _InventoryModule = _SharedLogic->GetModule<shared::InventoryModule>();
    // An unheld currency reads as a negative marker: no keys.
    _CurrentKeysCount =
        _WalletService ? std::max(0, _WalletService->GetCurrencyFromInventory(kKeysCurrency)) : 0;
    _KeysCaseDefGroup.reset();
    if (_CaseService) {
        for (const auto& group : _CaseService->CaseDefGroups()) {
            if (group && group->ItemCaseDef &&
                group->ItemCaseDef->Group.ValueOr(std::string()) == kBattleGroup) {
                _KeysCaseDefGroup = group;
                break;
            }
        }
    }
    // The id is what the buy button passes on, so a group without one is dropped as well.
    // Returning here also skips the subscription: the key count then stays as read above.
    if (!_KeysCaseDefGroup || _KeysCaseDefGroup->ItemCaseDef->Id.ValueOr(std::string()).empty()) {
        _KeysCaseDefGroup.reset();
        core::ConsoleLog::LogWarning(
            "MenuCaseService: no case of group Battle, the chest widget is not driven");
        return;
    }
    if (_InventoryModule && _InventoryModule->CurrencyGained)
        _currencyGained = _InventoryModule->CurrencyGained->SubscribeScoped(
            [this](const std::string& id, const std::int32_t& amount) { OnCurrencyGained(id, amount); });
    UpdateView(true);
}

// The subscription goes first, so that no gain reaches OnCurrencyGained while the members it draws
// from are being emptied.
void MenuCaseService::Unload() {
    _currencyGained = {};
    _KeysCaseDefGroup.reset();
    _ChestWidgetView = {};
    _LobbyPanel = {};
    _InventoryModule.reset();
}

// The count is carried forward from the value Load read, not read again from the wallet. A gain of
// another currency redraws the same numbers.
void MenuCaseService::OnCurrencyGained(const std::string& id, std::int32_t amount) {
    if (id == kKeysCurrency) _CurrentKeysCount += amount;
    UpdateView(false);
}

void MenuCaseService::UpdateView(bool animate) {
    auto* ready = _ChestWidgetView ? _ChestWidgetView->GetView<CaseReadyContainerView>() : nullptr;
    if (!ready || !_KeysCaseDefGroup) return;
    const std::int32_t keys = _CurrentKeysCount;
    const std::int32_t price =
        _KeysCaseDefGroup->ItemCurrencyDef ? _KeysCaseDefGroup->ItemCurrencyDef->Cost : 0;
    // Price 0 also stands for a group without a currency definition; it must not reach the
    // division. With 25 keys at a price of 10 this gives 2 cases and, below, a ratio of 2.5, which
    // is passed on unclamped.
    const std::int32_t cases = price == 0 ? 0 : keys / price;
    if (auto* available = ready->GetView<BattleCaseAvailableCount>()) {
        if (available->gameObject()) available->gameObject()->SetActive(cases >= 1);
        if (auto* text = available->GetView<AvailableCountTextView>(); text && cases >= 1)
            text->set_Text(std::to_string(cases));
    }
    const float ratio = price == 0 ? 0.0f : static_cast<float>(keys) / static_cast<float>(price);
    if (auto* line = ready->GetView<BattleCaseCurrentProgressLine>()) line->set_Progress({ratio, 0.0f});
    if (auto* line = ready->GetView<BattleCaseTargetProgressLine>()) line->set_Progress({ratio, 0.0f});
    if (auto* button = ready->GetView<BuyShopCaseSignalSource>())
        button->CaseId = _KeysCaseDefGroup->ItemCaseDef->Id.ValueOr(std::string());
    if (auto* text = ready->GetView<ui::CurrentProgressTextView>()) text->set_Text(std::to_string(keys));
    if (auto* text = ready->GetView<ui::NextProgressTextView>()) text->set_Text(std::to_string(price));
    if (auto* canvas = ready->GetView<CaseReadyCanvasView>()) canvas->SetActive(true, 0.0f);

    // The conditional yields a temporary pointer, and the const reference keeps it alive to the
    // end of the method.
    const auto& keysModule = _KeysGlobalContextService ? _KeysGlobalContextService->KeysModule()
                                                       : std::shared_ptr<shared::KeysModule>();
    if (!animate || !keysModule) return;
    // The difference is the number of keys that left the storage. With a last amount of 50, a
    // storage of 30 and 45 keys held, delta is 20 and Init gets 45 and 25.
    const std::int32_t delta = _KeysGlobalContextService->LastCaseAmount() - keysModule->StorageKeysAmount();
    if (delta == 0) return;
    auto* count = ready->GetView<BattleKeysCountAnimView>();
    if (!count) return;
    // The callback may run after this method has returned, so it holds a Ref that it can test
    // instead of the bare pointer.
    engine::Ref<BattleKeysCountAnimView> countRef(count);
    count->Init(_CurrentKeysCount, keys - delta, price,
                [countRef] {
                    if (countRef) countRef->SetActiveEffect(false, {});
                },
                {});
    count->SetActiveEffect(true, {});
    if (auto* play = ready->GetView<BattleCaseAnimView>()) play->SetActiveEffect();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::MenuCaseService)
