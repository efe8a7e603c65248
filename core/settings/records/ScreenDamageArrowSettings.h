#pragma once

#include <cstdint>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/Vector3.h"

namespace fox::core {

// The damage arrows at the screen's edge: fade, count, start intensity and the scale they grow over.
class ScreenDamageArrowSettings final : public Settings {
    FOX_CLASS(ScreenDamageArrowSettings, "Settings.GamePlay.Damage.ScreenDamageArrowSettings", Settings)
public:
    float FadeTime = 5.0f;
    std::int32_t MaxArrowCount = 5;
    float StartIntensity = 1.0f;
    engine::Vector3 FromScale{1, 1, 1};
    engine::Vector3 ToScale{1, 1, 1};
    FOX_TUNING_ASSET(ScreenDamageArrowSettings, FOX_TUNING_FIELD(FadeTime), FOX_TUNING_FIELD(MaxArrowCount),
                     FOX_TUNING_FIELD(StartIntensity), FOX_TUNING_FIELD(FromScale), FOX_TUNING_FIELD(ToScale))
};

}  // namespace fox::core
