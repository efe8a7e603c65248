#pragma once

#include <cstdint>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"

namespace fox::core {

// The damage direction arrows around the crosshair: how long one fades, how many show at once.
class DamageArrowSettings final : public Settings {
    FOX_CLASS(DamageArrowSettings, "Settings.GamePlay.Damage.DamageArrowSettings", Settings)
public:
    float FadeTime = 1.0f;
    std::int32_t MaxArrowCount = 5;
    FOX_TUNING_ASSET(DamageArrowSettings, FOX_TUNING_FIELD(FadeTime), FOX_TUNING_FIELD(MaxArrowCount))
};

}  // namespace fox::core
