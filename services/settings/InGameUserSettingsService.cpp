/*
 * Builds the battle's settings panel controller and answers the settings button's signal with the
 * in-battle notification. Load uses the signal bus unchecked, so it must be injected by then.
 */
#include "services/settings/InGameUserSettingsService.h"

#include "battle/common/signals/LeaveSignals.h"
#include "ui/panels/CommonStates.h"
#include "ui/signals/ClickSignals.h"

namespace fox::services::settings {

void InGameUserSettingsService::Load() {
    _SettingsController = std::make_unique<SettingsPanelController<core::GameContext>>(
        _SignalBus, _UiService, _SettingsService, _AccountInfoService, [this] {
            // The controller passes on back clicks from whatever state is current; without this
            // test, one meant for another state would step back here too.
            if (_UiService && _UiService->IsCurrentState<ui::UserSettingsState>())
                _UiService->BackToPrevious(0);
        });
    _SettingsController->Setup();
    links_ += _SignalBus->SubscribeScoped<ui::TryOpenGameSettingsSignal>(
        [this](const ui::TryOpenGameSettingsSignal&) {
            _SignalBus->FireSignal(battle::InGameSettingsNotificationSignal{});
        },
        this);
}

void InGameUserSettingsService::Unload() {
    links_.Reset();
    _SettingsController.reset();
}

}  // namespace fox::services::settings

FOX_TYPE(fox::services::settings::InGameUserSettingsService)
