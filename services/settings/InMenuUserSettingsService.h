/*
 * Ties one settings panel controller to the menu context: it exists from Load to Unload and does
 * the panel's work in between. The service itself only holds the injected services that Load
 * passes on to the controller.
 */
#pragma once

#include <memory>

#include "core/contexts/MenuContextService.h"
#include "core/settings/FGSettingsService.h"
#include "menu/scene/AccountInfoService.h"
#include "services/settings/SettingsPanelController.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::services::settings {

// The menu's user settings panel; the menu's own back handling leaves it.
class InMenuUserSettingsService final : public core::MenuContextService {
    FOX_CLASS(InMenuUserSettingsService, "Menu.Features.Settings.InMenuUserSettingsService",
              core::MenuContextService)
    FOX_DEPENDENCIES(InMenuUserSettingsService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_SettingsService),
                     FOX_DEPENDENCY(_AccountInfoService))
public:
    void Load() override;
    void Unload() override;

    // Null before Load and after Unload. The service keeps ownership, so a caller must not hold
    // the pointer past Unload.
    SettingsPanelController<core::MainMenuContext>* Controller() const { return _SettingsController.get(); }

private:
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::shared_ptr<menu::AccountInfoService> _AccountInfoService;
    std::unique_ptr<SettingsPanelController<core::MainMenuContext>> _SettingsController;
};

}  // namespace fox::services::settings
