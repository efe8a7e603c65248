#pragma once

#include <cstdint>

#include "battle/weapons/sniper/SniperZoomSignals.h"
#include "core/settings/Settings.h"
#include "engine/resources/ScriptableObject.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::detection {

// How far and how wide a unit sees other units ("Config/VisibilitySettings"; distances in metres,
// the angle in degrees).
class VisibilitySettings final : public core::Settings {
    FOX_CLASS(VisibilitySettings, "Settings.GamePlay.Shooting.VisibilitySettings", core::Settings)
public:
    float VisibilityDistance = 60.0f;
    float AimVisibilityDistance = 80.0f;
    float SniperVisibilityDistance = 150.0f;
    float MaxCameraAngle = 60.0f;
    void ReadJson(const nlohmann::json& data) override;
};

// The sniper zoom's state as the local player's view changes it (the zoom's own signal).
using SniperZoomState = weapons::AimState;
using SniperZoomEnableSignal = weapons::SniperZoomEnableSignal;

}  // namespace fox::battle::detection
