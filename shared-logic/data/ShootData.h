#pragma once

#include <memory>
#include <unordered_set>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/Provider.h"
#include "shared-logic/data/ShootTrigger.h"

namespace fox::shared::protocol {

// A weapon's shooting: spread, damage and range as providers, the trigger and the groups of the units
// hit last. Travels as an empty record.
class ShootData : public rt::Object, public IData {
    FOX_CLASS(ShootData, "CommonProtocol.Data.ShootData", rt::Object, IData)
public:
    Provider<float()> MinSpreadRadius;
    Provider<float()> SpreadHeatOnGunshot;
    Provider<float()> SpreadCoolOnUpdate;
    Provider<float()> MaxHeatSpread;
    bool IsAiming = false;
    bool IsRechargable = false;
    Provider<float()> AimSpreadMod;
    float SpreadHeat = 0;
    Provider<float()> MoveSpreadMod;
    Provider<float()> CrouchSpreadMod;
    Provider<float()> Damage;
    Provider<float()> NumberOfRays;
    Provider<float()> WeaponRange;
    Provider<float()> DamageRange;
    Provider<float(float)> DamageDistribution;
    Provider<std::shared_ptr<rt::Object>()> RecoilOffset;
    Provider<float()> FireRate;
    std::shared_ptr<shared::protocol::ShootTrigger> ShootTrigger;
    std::unordered_set<std::shared_ptr<IDataGroup>> LastHitDataGroup;
    FOX_RECORD(ShootData)
};

}  // namespace fox::shared::protocol
