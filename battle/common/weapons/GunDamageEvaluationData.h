#pragma once

#include <functional>

#include "runtime/Object.h"

namespace fox::battle::weapons {

// The distance falloff of one ray.
struct GunDamageEvaluationData {
    FOX_STRUCT(GunDamageEvaluationData, "GamePlay.Shooting.GunDamageEvaluationData")
    float MinRange = 0;
    float MaxRange = 0;
    float HitDistance = 0;
    // A damage factor over 0..1 of the way from MinRange to MaxRange.
    std::function<float(float)> Curve;

    // 0 without a range, a distance or a curve; the curve's ends outside the range.
    float GetCurveValue() const;
};

}  // namespace fox::battle::weapons
