#pragma once

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"

namespace fox::core {

// The movement joystick's sensitivity per axis (no operation reads it).
class MovementInputSettings final : public Settings {
    FOX_CLASS(MovementInputSettings, "Settings.GamePlay.Movement.MovementInputSettings", Settings)
public:
    float SensitivityX = 1.0f;
    float SensitivityY = 1.0f;
    FOX_TUNING_ASSET(MovementInputSettings, FOX_TUNING_FIELD(SensitivityX), FOX_TUNING_FIELD(SensitivityY))
};

}  // namespace fox::core
