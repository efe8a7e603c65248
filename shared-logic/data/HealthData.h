#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Damage taken and healing received, summed against the equipped maximum: health is MaxHealth
// plus HealValue, armour MaxArmor plus ArmorValue; healing keeps both at or below 0.
class HealthData : public rt::Object, public IData {
    FOX_CLASS(HealthData, "CommonProtocol.Data.HealthData", rt::Object, IData)
public:
    float HealthDamage = 0;
    float ArmorDamage = 0;
    float Heal = 0;
    float ArmorHeal = 0;
    float ExpectedHeal = 0;
    float ExpectedArmorHeal = 0;
    float ExpectedTotal = 0;

    float HealValue() const { return Heal - HealthDamage; }
    float ArmorValue() const { return ArmorHeal - ArmorDamage; }
    void Reset() {
        HealthDamage = ArmorDamage = Heal = ArmorHeal = ExpectedHeal = ExpectedArmorHeal = ExpectedTotal = 0;
    }
    FOX_RECORD(HealthData, FOX_KEY(0, HealthDamage), FOX_KEY(1, ArmorDamage), FOX_KEY(2, Heal),
               FOX_KEY(3, ArmorHeal), FOX_KEY(4, ExpectedHeal), FOX_KEY(5, ExpectedArmorHeal),
               FOX_KEY(6, ExpectedTotal))
};

}  // namespace fox::shared::protocol
