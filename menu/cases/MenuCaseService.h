#pragma once

#include <cstdint>
#include <memory>

#include "battle/rewards/KeysGlobalContextService.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "menu/cases/CaseDefDataGroup.h"
#include "menu/cases/CaseService.h"
#include "menu/rewards/WalletService.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::shared {
class InventoryModule;
}

namespace fox::menu {

class ChestWidgetView;
class CaseReadyContainerView;

// Drives the lobby's chest widget of the battle case: the keys held against the case's key price,
// the cases they buy, and after a battle the count-up of the keys that left the key storage. Buying
// is the case service's; the widget's button only names the case.
class MenuCaseService final : public core::MenuContextService {
    FOX_CLASS(MenuCaseService, "Menu.Features.Cases.MenuCaseService", core::MenuContextService)
    FOX_DEPENDENCIES(MenuCaseService, FOX_DEPENDENCY(_UiPanelsService), FOX_DEPENDENCY(_WalletService),
                     FOX_DEPENDENCY(_CaseService), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_KeysGlobalContextService))
public:
    static constexpr const char* kKeysCurrency = "CURRENCY_KEYS";
    static constexpr const char* kBattleGroup = "Battle";

    ~MenuCaseService() override;

    void Load() override;
    void Unload() override;

    std::int32_t CurrentKeysCount() const { return _CurrentKeysCount; }
    const std::shared_ptr<CaseDefDataGroup>& KeysCaseDefGroup() const { return _KeysCaseDefGroup; }

private:
    void OnCurrencyGained(const std::string& id, std::int32_t amount);
    void UpdateView(bool animate);

    std::shared_ptr<ui::MainMenuUiPanelsService> _UiPanelsService;
    std::shared_ptr<WalletService> _WalletService;
    std::shared_ptr<CaseService> _CaseService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    // The run's keys service (absent where no battle start-up ran: then nothing is counted up).
    std::shared_ptr<battle::rewards::KeysGlobalContextService> _KeysGlobalContextService;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    engine::Ref<ui::LobbyPanel> _LobbyPanel;
    engine::Ref<ChestWidgetView> _ChestWidgetView;
    std::int32_t _CurrentKeysCount = 0;
    std::shared_ptr<CaseDefDataGroup> _KeysCaseDefGroup;
    rt::ScopedSubscription _currencyGained;
};

}  // namespace fox::menu
