/*
 * Turns a ray's hit distance into a damage factor.
 */
#include "battle/common/weapons/GunDamageEvaluationData.h"

namespace fox::battle::weapons {

float GunDamageEvaluationData::GetCurveValue() const {
    if (MaxRange == 0 || HitDistance == 0 || MinRange == 0 || !Curve) return 0;
    if (HitDistance >= MaxRange) return Curve(1);
    if (HitDistance <= MinRange) return Curve(0);
    // With a range of 10 to 50, a hit at 20 samples 0.25; equal ends never get here.
    return Curve((HitDistance - MinRange) / (MaxRange - MinRange));
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::GunDamageEvaluationData)
