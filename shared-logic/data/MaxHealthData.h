/*
 * Pairs the two ceilings that a unit's damage and healing are summed against.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The maximum health and armour of an equipment set.
class MaxHealthData : public rt::Object, public IData {
    FOX_CLASS(MaxHealthData, "CommonProtocol.Data.MaxHealthData", rt::Object, IData)
public:
    MaxHealthData() = default;
    MaxHealthData(float maxHealth, float maxArmor) : MaxHealth(maxHealth), MaxArmor(maxArmor) {}

    // With MaxHealth 100 and a HealthData::HealValue of -30, current health is 70; left at 0,
    // there is nothing to subtract from.
    float MaxHealth = 0;
    float MaxArmor = 0;
    FOX_RECORD(MaxHealthData, FOX_KEY(0, MaxHealth), FOX_KEY(1, MaxArmor))
};

}  // namespace fox::shared::protocol
