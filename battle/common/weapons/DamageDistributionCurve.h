#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"

namespace fox::battle::weapons {

// A damage-by-distance curve asset, the content at a damage definition's distribution path (over
// distance / range, 0..1).
class DamageDistributionAsset final : public engine::ScriptableObject {
    FOX_CLASS(DamageDistributionAsset, "DamageDistributionAsset", engine::ScriptableObject)
public:
    engine::AnimationCurve Curve;

    FOX_SETTINGS(DamageDistributionAsset, FOX_SETTING(Curve))
};

// A damage falloff given in code rather than loaded (tools and tests set it as the definition's
// object).
class DamageDistributionCurve final : public rt::Object {
    FOX_CLASS(DamageDistributionCurve, "GamePlay.Shooting.DamageDistributionCurve", rt::Object)
public:
    DamageDistributionCurve() = default;
    explicit DamageDistributionCurve(engine::AnimationCurve curve) : Curve(std::move(curve)) {}

    engine::AnimationCurve Curve;

    // The definition's curve: the asset the items service loaded from its path, or one given in
    // code; null when it has neither.
    static const engine::AnimationCurve* Of(const shared::ItemDamageDef& def);
    // The weapon's curve at t; a weapon without one keeps its full damage at every distance.
    static float Evaluate(const shared::ItemDamageDef& def, float t);
};

}  // namespace fox::battle::weapons
