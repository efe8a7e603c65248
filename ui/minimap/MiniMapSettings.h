#pragma once

#include "core/settings/Settings.h"

namespace fox::ui {

struct RunningVisibilitySettings {
    float Distance = 10;
};
struct ShootingVisibilitySettings {
    float Distance = 20;
};

// The minimap's tuning: the picture's scale, the markers' linger and fade, the enemies' running and
// shooting ranges, the markers' edge padding and the map's turning speed (per second).
class MiniMapSettings final : public core::Settings {
    FOX_CLASS(MiniMapSettings, "Gameplay.Features.Settings.MiniMapSettings", core::Settings)
public:
    float Scale = 4.3f;
    float SustainTime = 2;
    float MarkerLerpTime = 0;
    ui::RunningVisibilitySettings RunningVisibilitySettings;
    ui::ShootingVisibilitySettings ShootingVisibilitySettings;
    float MarkerPadding = 0;
    float RotationLerp = 0.5f;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::ui
