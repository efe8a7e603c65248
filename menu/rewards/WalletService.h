#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/commands/CommandProcessor.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/IReadonlyReactiveSetting.h"
#include "engine/core/Ref.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/modules/CurrencyType.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::shared {
class InventoryModule;
}

namespace fox::menu {

// The menu's wallet: shows the four menu currencies in the shared panel's wallet widget, each only in
// the menu states that list it, and keeps each count as the rules report it; and it is the one place
// where a menu purchase in an in-game currency is tested, confirmed (hard currency, when the player
// asks for it) and charged. The charge is a negative count change of the currency item, fired after
// the purchase's own action and kept in one batch with it.
class WalletService final : public core::MenuContextService {
    FOX_CLASS(WalletService, "Menu.Features.Wallet.WalletService", core::MenuContextService)
    FOX_DEPENDENCIES(WalletService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_FgSettingsService), FOX_DEPENDENCY(_CommandProcessor))
public:
    // What an unheld currency reads as.
    static constexpr std::int32_t kMissingCurrency = -999;
    static constexpr const char* kConfirmSetting = "PurchaseConfirmation";

    WalletService();
    ~WalletService() override;

    void Load() override;
    void Unload() override;

    // The player's amount of the currency, or -999 when the inventory holds none (or the id names no
    // currency).
    std::int32_t GetCurrencyFromInventory(const std::string& currencyId);
    void CheckBuyAbility(const ui::CheckBuyAbilitySignal& signal);

    // The widget of a mapped currency, else null.
    ui::CurrencyWidgetView* Widget(shared::CurrencyType type) const;
    // The menu states in which a currency's widget shows, in order.
    const std::vector<const rt::Type*>& ActiveStates(shared::CurrencyType type) const;

private:
    void InitWidget(shared::CurrencyType type, ui::CurrencyWidgetView& widget);
    void WriteAmount(ui::CurrencyWidgetView& widget, std::int32_t amount);
    void OnCurrencyGained(const std::string& id);
    void OnStateEntered(const std::shared_ptr<ui::UIState>& state);
    void OnTryBuyItem(const ui::TryBuyItemSignal& signal);
    bool Charge(const std::string& currencyId, std::int32_t amount, const std::function<void()>& buyAction);
    // The currency an id names exactly; an id naming none is logged.
    std::optional<shared::CurrencyType> CurrencyOf(const std::string& id, const char* operation) const;
    std::shared_ptr<shared::protocol::Item> CurrencyItem(shared::CurrencyType type, const std::string& id);

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<core::FGSettingsService> _FgSettingsService;
    // Keeps a purchase's action and its charge in one batch (absent in tests without the back-end).
    engine::Ref<backend::CommandProcessor> _CommandProcessor;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    engine::Ref<ui::SharedPanel> _SharedPanel;
    std::map<shared::CurrencyType, engine::Ref<ui::CurrencyWidgetView>> _CurrencyWidgetMap;
    std::map<shared::CurrencyType, std::vector<const rt::Type*>> _CurrencyActiveMap;
    std::map<shared::CurrencyType, std::shared_ptr<shared::protocol::Item>> _CurrencyCache;
    std::shared_ptr<core::IReadonlyReactiveSetting<bool>> _ConfirmSettings;
    rt::ScopedSubscription _stateEntered;
    rt::ScopedSubscription _currencyGained;  // last: it ends before what the handler uses
};

}  // namespace fox::menu
