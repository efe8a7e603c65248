/*
 * Keeps two offsets and two speeds together as one tuning record. The offsets are
 * default-constructed, while the speeds start at 0.3 for moving and 0.2 for turning; the closing
 * macro lists all four.
 */
#pragma once

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/Vector3.h"

namespace fox::core {

// The third-person camera's rig (no operation reads it).
class TpsCameraSettings final : public Settings {
    FOX_CLASS(TpsCameraSettings, "Settings.GamePlay.TpsCamera.TpsCameraSettings", Settings)
public:
    engine::Vector3 ArmOffset;
    engine::Vector3 CameraOffset;
    float MoveSpeed = 0.3f;
    float RotationSpeed = 0.2f;
    FOX_TUNING_ASSET(TpsCameraSettings, FOX_TUNING_FIELD(ArmOffset), FOX_TUNING_FIELD(CameraOffset),
                     FOX_TUNING_FIELD(MoveSpeed), FOX_TUNING_FIELD(RotationSpeed))
};

}  // namespace fox::core
