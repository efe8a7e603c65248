/*
 * Creates the menu's settings panel controller on load and destroys it on unload, with an empty
 * back callback and no subscriptions of its own.
 */
#include "services/settings/InMenuUserSettingsService.h"

namespace fox::services::settings {

void InMenuUserSettingsService::Load() {
    _SettingsController = std::make_unique<SettingsPanelController<core::MainMenuContext>>(
        _SignalBus, _UiService, _SettingsService, _AccountInfoService, [] {});
    _SettingsController->Setup();
}

void InMenuUserSettingsService::Unload() {
    _SettingsController.reset();
}

}  // namespace fox::services::settings

FOX_TYPE(fox::services::settings::InMenuUserSettingsService)
