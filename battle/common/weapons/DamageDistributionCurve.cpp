/*
 * Finds the damage falloff curve of a weapon's damage definition and samples it, giving 1 when the
 * definition has no curve.
 */
#include "battle/common/weapons/DamageDistributionCurve.h"

#include "match-network/items/LoadedResource.h"
#include "shared-logic/definitions/DefinitionObjects.h"

namespace fox::battle::weapons {

const engine::AnimationCurve* DamageDistributionCurve::Of(const shared::ItemDamageDef& def) {
    // The items service holds what it loaded by reference to the engine's asset.
    if (auto loaded = shared::DefinitionObjects::DamageDistribution<matchnet::LoadedResource>(def)) {
        auto* asset = dynamic_cast<const DamageDistributionAsset*>(loaded->Resource.get());
        // A loaded resource of another type ends the search with null; the curve given in code is
        // not tried. The result points into the asset, which still owns the curve.
        return asset ? &asset->Curve : nullptr;
    }
    auto curve = shared::DefinitionObjects::DamageDistribution<DamageDistributionCurve>(def);
    return curve ? &curve->Curve : nullptr;
}

float DamageDistributionCurve::Evaluate(const shared::ItemDamageDef& def, float t) {
    const auto* curve = Of(def);
    return curve ? curve->Evaluate(t) : 1.0f;
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::DamageDistributionAsset)
FOX_TYPE(fox::battle::weapons::DamageDistributionCurve)
