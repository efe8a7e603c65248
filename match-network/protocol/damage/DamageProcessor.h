#pragma once

#include <functional>
#include <map>
#include <memory>

#include "match-network/protocol/signals/DamageData.h"
#include "match-network/protocol/signals/DamageType.h"
#include "match-network/protocol/signals/HealType.h"
#include "match-network/protocol/units/DamageableHealthState.h"
#include "shared-logic/data/EquipmentIdData.h"

namespace fox::matchnet::protocol {

// What one damage record or heal takes from (or gives to) armour and health.
struct HealthChange {
    float Armor = 0;
    float Health = 0;
};

// The armour and health rules of damage and heals. The match host applies them to its units, the
// client's prediction to its own sums, so both reach the same numbers.
class DamageProcessor {
public:
    // The amount handed to a heal rule.
    struct HealData {
        float Heal = 0;
    };

    DamageProcessor();

    // Runs the rule of the record's type; a changed sum also records the weapon.
    void AddDamage(DamageableHealthState& state, const DamageData& damage,
                   const std::shared_ptr<shared::protocol::EquipmentIdData>& equipmentIdData) const;
    void Heal(DamageableHealthState& state, float amount, HealType type) const;

    // The damage a record does to a unit of that armour and health (current values); never more
    // than either. An armour factor of 0 or less lets the armour absorb nothing; a head shot's
    // critical factor of 0 or less counts as 1. A record that is not a positive finite amount
    // does nothing.
    static HealthChange Damage(const DamageData& damage, float armor, float health);
    // The heal a unit gets for its missing health and armour; never more than either.
    static HealthChange Healing(float heal, HealType type, float missingHealth, float missingArmor);

private:
    using DamageRule = std::function<HealthChange(const DamageData&, float armor, float health)>;
    using HealRule = std::function<HealthChange(const HealData&, float missingHealth, float missingArmor)>;

    std::map<DamageType, DamageRule> _DamageProcessMap;
    std::map<HealType, HealRule> _HealProcessMap;
};

}  // namespace fox::matchnet::protocol
