/*
 * Computes a gun's modified numbers from its definitions and the fitted upgrades, all inside the
 * constructor. IsScope sorts the upgrades so that one distance is worked out from the full list
 * and another from a list without scopes. The results are plain fields, so a change of upgrades
 * needs a new object.
 */
#include "battle/weapons/GunModifierCache.h"

#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace fox::battle::weapons {
namespace {

bool IsScope(const shared::protocol::Item* item) {
    if (!item) return false;
    auto wrapped = item->GetData<shared::protocol::WrappedDefinitionsData>();
    auto group = wrapped ? wrapped->Get<shared::ItemGroupDef>() : nullptr;
    // The emptiness test must come first, because back() on an empty array is undefined.
    if (!group || group->GroupArray().empty()) return false;
    // The last group decides: {"Sight", "Scope"} counts as a scope, {"Scope", "Sight"} does not.
    return group->GroupArray().back() == "Scope";
}

}  // namespace

GunModifierCache::GunModifierCache(const matchnet::protocol::GunDefGroup* defs,
                                   const matchnet::protocol::ItemList& upgrades) {
    using matchnet::protocol::DefinitionExtensions;
    // Without definitions every number keeps its initial 0.
    if (!defs) return;
    // Holds the non-scope upgrades in their original order and serves BaseDistanceMod alone; the
    // other numbers take the full list.
    matchnet::protocol::ItemList withoutScopes;
    for (const auto& upgrade : upgrades)
        if (!IsScope(upgrade.get())) withoutScopes.push_back(upgrade);
    if (defs->DamageDef) {
        DamageMod = DefinitionExtensions::GetDamage(*defs->DamageDef, &upgrades);
        AimDistanceMod = DefinitionExtensions::GetDistance(*defs->DamageDef, &upgrades);
        BaseDistanceMod = DefinitionExtensions::GetDistance(*defs->DamageDef, &withoutScopes);
    }
    if (defs->SpreadDef) MaxHeatSpread = DefinitionExtensions::GetMaxHeatSpread(*defs->SpreadDef, &upgrades);
    if (defs->AimingDef) SensitivityMod = DefinitionExtensions::GetSensitivity(*defs->AimingDef, &upgrades);
    if (defs->AugmentDef)
        DefaultSensitivityMod = DefinitionExtensions::GetDefaultSensitivity(*defs->AugmentDef, &upgrades);
    if (defs->ShootDef) FireRateMod = DefinitionExtensions::GetFireRate(*defs->ShootDef, &upgrades);
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::GunModifierCache)
