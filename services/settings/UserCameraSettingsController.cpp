/*
 * Binds the panel's first sensitivity slider to the settings service while constructing, and
 * unbinds it in Dispose.
 */
#include "services/settings/UserCameraSettingsController.h"

#include "engine/scene/GameObject.h"

namespace fox::services::settings {

UserCameraSettingsController::UserCameraSettingsController(
    core::Panel* settingsPanel, std::shared_ptr<core::FGSettingsService> settingsService)
    : _SettingsPanel(settingsPanel), _SettingsService(std::move(settingsService)) {
    if (settingsPanel)
        _Slider = engine::Ref<ui::FGSliderView>(
            settingsPanel->gameObject()->GetComponentInChildren<ui::FGSliderView>(true));
    ui::FGSliderView* slider = _Slider.get();
    if (!slider || !_SettingsService) return;
    slider->SetMinMaxValues(kShownMin, kShownMax);
    // With no stored setting the slider keeps its own position, but its moves are still written.
    if (auto sensitivity = _SettingsService->GetValue<float>(SensitivitySetting))
        slider->SetValue(sensitivity->Value());
    // Installed last, so showing the stored value does not reach this callback. It captures the
    // service, not this, and unlike the toggles it does not call ApplySettings.
    slider->SetOnSliderValueChangeAction(
        [settings = _SettingsService](float value) { settings->SetValue(SensitivitySetting, value); });
}

void UserCameraSettingsController::Dispose() {
    // The slider can outlive this controller, so the callback is taken off it; a slider already
    // gone is skipped.
    if (ui::FGSliderView* slider = _Slider.get()) slider->SetOnSliderValueChangeAction(nullptr);
}

}  // namespace fox::services::settings
