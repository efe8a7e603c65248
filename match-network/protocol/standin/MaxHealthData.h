#pragma once

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::protocol {

// Maximum health and armour of one equipment set.
class MaxHealthData : public rt::Object, public IData {
    FOX_CLASS(MaxHealthData, "CommonProtocol.Data.MaxHealthData", rt::Object, IData)
public:
    MaxHealthData() = default;
    MaxHealthData(float value, float armorValue) : MaxHealth(value), MaxArmor(armorValue) {}

    float MaxHealth = 0;
    float MaxArmor = 0;
};

}  // namespace fox::protocol
