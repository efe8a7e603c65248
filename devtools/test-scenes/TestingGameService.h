/*
 * Declares a service that lives with one battle: its dependencies are injected, Load fills in the
 * panels, settings and switcher from them, and Unload ends the subscriptions. Panels and settings
 * can stay empty when the service that supplies them is absent, so code that uses them has to
 * check first.
 */
#pragma once

#include <memory>

#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "core/di/GameContainer.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/IReadonlyReactiveSetting.h"
#include "devtools/test-scenes/BoolSwitcher.h"
#include "devtools/test-scenes/SwitchWeaponDropDownController.h"
#include "engine/core/Ref.h"
#include "runtime/ScopedSubscription.h"
#include "ui/panels/DebugStatsPanel.h"
#include "ui/panels/PanelClasses.h"

namespace fox::devtools {

// The battle's developer switches: the statistics panel and the weapon picker follow their game
// settings while the battle lasts, and "tpv" forces the local player's third-person view.
class TestingGameService final : public core::GameContextService {
    FOX_CLASS(TestingGameService, "GamePlay.Test.TestingGameService", core::GameContextService)
    FOX_DEPENDENCIES(TestingGameService, FOX_DEPENDENCY(_SettingsService), FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_Container), FOX_DEPENDENCY(_SwitchWeaponDropDownController))

public:
    void Load() override;
    void Unload() override;

    // Does nothing without a context. Calling it directly has the same effect as the signal
    // handler.
    void SwitchPersonView(bool tpv);
    // Null when neither injection nor Load supplied a controller, and again after Unload.
    const std::shared_ptr<SwitchWeaponDropDownController>& DropDown() const {
        return _SwitchWeaponDropDownController;
    }

private:
    void ShowWeaponPanel(bool show);
    void MakeDropDown();

    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::shared_ptr<battle::GameUiService> _GameUiService;
    // Held only until Load has built the drop-down.
    std::shared_ptr<core::GameContainer> _Container;
    std::shared_ptr<SwitchWeaponDropDownController> _SwitchWeaponDropDownController;
    engine::Ref<ui::DebugStatsPanel> _DevStatsPanel;
    engine::Ref<ui::DevSelectWeaponPanel> _DevSelectWeaponPanel;
    // Load sets both settings only when _SettingsService is present.
    std::shared_ptr<core::IReadonlyReactiveSetting<bool>> _DevStatsEnables;
    std::shared_ptr<core::IReadonlyReactiveSetting<bool>> _DevSelectWeaponEnabled;
    std::shared_ptr<BoolSwitcher> _BoolSwitcher;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::devtools
