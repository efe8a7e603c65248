#pragma once

#include <cstdint>
#include <memory>

#include "shared-logic/data/DriverType.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"

namespace fox::matchnet::protocol {

// The health and armour of one unit as running totals against the maximum of its equipped set.
class DamageableHealthState {
public:
    // Takes the maximum from the health table's entry of the equipped set.
    DamageableHealthState(
        std::shared_ptr<shared::protocol::IdIntData> unitId, std::uint8_t teamIndex,
        std::shared_ptr<fox::shared::protocol::MaxHealthEquipmentMapData> maxHealthEquipmentMapData,
        fox::shared::protocol::DriverType driverType);

    std::shared_ptr<shared::protocol::IdIntData> UnitId;
    std::uint8_t TeamIndex = 0;
    float MaxHealth = 0;
    float MaxArmor = 0;
    float HealAmount = 0;
    float ArmorHealAmount = 0;
    float HealthDamageAmount = 0;
    float ArmorDamageAmount = 0;
    bool Dead = false;
    bool Immortal = false;
    fox::shared::protocol::DriverType DriverType = fox::shared::protocol::DriverType::None;
    std::shared_ptr<fox::shared::protocol::MaxHealthEquipmentMapData> MaxHealthEquipmentMapData;
    std::shared_ptr<shared::protocol::EquipmentIdData> LastDamageEquipmentIdData;
    std::shared_ptr<shared::protocol::IdIntData> Killer;

    float CurrentHealth() const { return MaxHealth + HealAmount - HealthDamageAmount; }
    float CurrentArmor() const { return MaxArmor + ArmorHealAmount - ArmorDamageAmount; }

    void OnDead(std::shared_ptr<shared::protocol::IdIntData> killer);
    // Takes the maximum again after the equipped set changed; the amounts stay.
    void ChangeEquipment();
};

}  // namespace fox::matchnet::protocol
