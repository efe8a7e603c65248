#pragma once

#include "engine/math/AnimationCurve.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"

namespace fox::battle::weapons {

// The damage falloff a weapon's definition names (its distribution path), as the loaded object.
class DamageDistributionCurve final : public rt::Object {
    FOX_CLASS(DamageDistributionCurve, "GamePlay.Shooting.DamageDistributionCurve", rt::Object)
public:
    DamageDistributionCurve() = default;
    explicit DamageDistributionCurve(engine::AnimationCurve curve) : Curve(std::move(curve)) {}

    engine::AnimationCurve Curve;

    // The weapon's curve at t; a weapon without one keeps its full damage at every distance.
    static float Evaluate(const shared::ItemDamageDef& def, float t);
};

}  // namespace fox::battle::weapons
