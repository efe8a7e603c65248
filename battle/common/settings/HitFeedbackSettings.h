#pragma once

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::battle {

// The feedback of a hit: the camera's punch, the material's flash, and how hard a blast shakes the
// local player's camera at most.
class HitFeedbackSettings final : public core::Settings {
    FOX_CLASS(HitFeedbackSettings, "Settings.GamePlay.FeedBack.HitFeedbackSettings", core::Settings)
public:
    float PunchRotation = 0.1f;
    float PunchRotationTime = 0.5f;
    float PunchPosition = 0.01f;
    float PunchPositionTime = 0.5f;
    float MaterialEmissionTime = 1.0f;
    engine::AnimationCurve MaterialEmissionCurve;
    engine::Vector3 GrenadeShakeMaxForce;
    float GrenadeShakeMaxTime = 0.0f;
    float AbberationMaxValue = 1.0f;
    FOX_TUNING_ASSET(HitFeedbackSettings, FOX_TUNING_FIELD(PunchRotation),
                     FOX_TUNING_FIELD(PunchRotationTime), FOX_TUNING_FIELD(PunchPosition),
                     FOX_TUNING_FIELD(PunchPositionTime), FOX_TUNING_FIELD(MaterialEmissionTime),
                     FOX_TUNING_FIELD(MaterialEmissionCurve), FOX_TUNING_FIELD(GrenadeShakeMaxForce),
                     FOX_TUNING_FIELD(GrenadeShakeMaxTime), FOX_TUNING_FIELD(AbberationMaxValue))
};

}  // namespace fox::battle
