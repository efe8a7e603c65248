/*
 * Finds the curve object that belongs to a damage definition and samples it at t, returning 1.0
 * when the lookup yields none.
 */
#include "battle/weapons/damage/DamageDistributionCurve.h"

#include "shared-logic/definitions/DefinitionObjects.h"

namespace fox::battle::weapons {

float DamageDistributionCurve::Evaluate(const shared::ItemDamageDef& def, float t) {
    auto curve = shared::DefinitionObjects::DamageDistribution<DamageDistributionCurve>(def);
    return curve ? curve->Curve.Evaluate(t) : 1.0f;
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::DamageDistributionCurve)
