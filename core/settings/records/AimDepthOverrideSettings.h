#pragma once

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"

namespace fox::core {

// Whether the aim overrides the depth it aims at, and the depth.
class AimDepthOverrideSettings final : public Settings {
    FOX_CLASS(AimDepthOverrideSettings, "Settings.GamePlay.Aim.AimDepthOverrideSettings", Settings)
public:
    bool OverrideDepth = false;
    float Depth = 0.0f;
    FOX_TUNING_ASSET(AimDepthOverrideSettings, FOX_TUNING_FIELD(OverrideDepth), FOX_TUNING_FIELD(Depth))
};

}  // namespace fox::core
