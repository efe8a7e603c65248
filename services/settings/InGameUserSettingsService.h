#pragma once

#include <memory>

#include "battle/common/GameContextService.h"
#include "battle/common/ui/GameUiService.h"
#include "core/settings/FGSettingsService.h"
#include "menu/scene/AccountInfoService.h"
#include "runtime/ScopedSubscription.h"
#include "services/settings/SettingsPanelController.h"

namespace fox::services::settings {

// The battle's user settings panel: the battle's settings button opens the in-battle settings pop-up,
// whose settings button enters the panel, and the back action leaves it.
class InGameUserSettingsService final : public battle::GameContextService {
    FOX_CLASS(InGameUserSettingsService, "GamePlay.Settings.InGameUserSettingsService",
              battle::GameContextService)
    FOX_DEPENDENCIES(InGameUserSettingsService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SettingsService),
                     FOX_DEPENDENCY(_AccountInfoService))
public:
    void Load() override;
    void Unload() override;

    SettingsPanelController<core::GameContext>* Controller() const { return _SettingsController.get(); }

private:
    std::shared_ptr<battle::GameUiService> _UiService;
    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::shared_ptr<menu::AccountInfoService> _AccountInfoService;
    std::unique_ptr<SettingsPanelController<core::GameContext>> _SettingsController;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::services::settings
