/*
 * Declares the controller that links one slider to the sensitivity setting from construction until
 * Dispose.
 */
#pragma once

#include <memory>

#include "core/settings/FGSettingsService.h"
#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "ui/views/controls/FGSliderView.h"

namespace fox::services::settings {

// The sensitivity slider: shown from 25 to 300, each move written to "Sensitivity" as the slider's
// mapped value.
class UserCameraSettingsController final {
public:
    // These bounds are what the slider shows; the setting holds the slider's mapped value, so do
    // not compare it with them.
    static constexpr float kShownMin = 25.0f;
    static constexpr float kShownMax = 300.0f;
    static constexpr const char* SensitivitySetting = "Sensitivity";

    UserCameraSettingsController(core::Panel* settingsPanel,
                                 std::shared_ptr<core::FGSettingsService> settingsService);
    // Repeating Dispose is harmless: it only clears the slider's callback again.
    ~UserCameraSettingsController() { Dispose(); }
    UserCameraSettingsController(const UserCameraSettingsController&) = delete;
    UserCameraSettingsController& operator=(const UserCameraSettingsController&) = delete;

    void Dispose();

private:
    engine::Ref<core::Panel> _SettingsPanel;
    std::shared_ptr<core::FGSettingsService> _SettingsService;
    // Empty when the panel is null or has no slider; the constructor and Dispose both check for
    // that.
    engine::Ref<ui::FGSliderView> _Slider;
};

}  // namespace fox::services::settings
