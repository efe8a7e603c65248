#pragma once

#include <cstdint>

#include "battle/common/signals/SniperZoomSignals.h"
#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/resources/ScriptableObject.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::detection {

// How far and how wide a unit sees other units ("Config/VisibilitySettings"; distances in metres,
// the angle in degrees).
class VisibilitySettings final : public core::Settings {
    FOX_CLASS(VisibilitySettings, "Settings.GamePlay.Aim.VisibilitySettings", core::Settings)
public:
    float VisibilityDistance = 50.0f;
    float AimVisibilityDistance = 70.0f;
    float SniperVisibilityDistance = 110.0f;
    float MaxCameraAngle = 35.0f;
    FOX_TUNING_ASSET(VisibilitySettings, FOX_TUNING_FIELD(VisibilityDistance),
                     FOX_TUNING_FIELD(AimVisibilityDistance), FOX_TUNING_FIELD(SniperVisibilityDistance),
                     FOX_TUNING_FIELD(MaxCameraAngle))
};

// The sniper zoom's state as the local player's view changes it (the zoom's own signal).
using SniperZoomState = weapons::AimState;
using SniperZoomEnableSignal = weapons::SniperZoomEnableSignal;

}  // namespace fox::battle::detection
