#pragma once

#include <memory>

#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/model/GunDefGroup.h"
#include "runtime/Object.h"

namespace fox::battle::weapons {

// The active gun's numbers with its upgrades applied, computed once when the gun is bound. A
// definition the gun lacks gives 0 for its numbers.
class GunModifierCache final : public rt::Object {
    FOX_CLASS(GunModifierCache, "GamePlay.Weapons.GunModifierCache", rt::Object)
public:
    GunModifierCache(const matchnet::protocol::GunDefGroup* defs,
                     const matchnet::protocol::ItemList& upgrades);

    float DamageMod = 0;
    float MaxHeatSpread = 0;
    float AimDistanceMod = 0;
    // The damage distance without the scopes: a sight changes the range only while aiming.
    float BaseDistanceMod = 0;
    float SensitivityMod = 0;
    float DefaultSensitivityMod = 0;
    float FireRateMod = 0;
};

}  // namespace fox::battle::weapons
