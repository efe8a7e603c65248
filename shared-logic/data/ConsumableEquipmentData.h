/*
 * Holds two carrying limits of a unit, both 0 unless given and both carried by the record.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// How many grenades and first-aid kits the unit may carry.
class ConsumableEquipmentData : public rt::Object, public IData {
    FOX_CLASS(ConsumableEquipmentData, "CommonProtocol.Data.ConsumableEquipmentData", rt::Object, IData)
public:
    ConsumableEquipmentData() = default;
    // Both arguments have the same type, so the compiler does not notice a swap: grenades come
    // first, then kits. For example, (2, 3) gives a GrenadeCapacity of 2 and a FakCapacity of 3.
    ConsumableEquipmentData(std::int32_t grenadeCapacity, std::int32_t fakCapacity)
        : GrenadeCapacity(grenadeCapacity), FakCapacity(fakCapacity) {}

    std::int32_t GrenadeCapacity = 0;
    std::int32_t FakCapacity = 0;
    // The keys follow the order of the constructor's arguments; both ends of an exchange need the
    // same pairing of key and field.
    FOX_RECORD(ConsumableEquipmentData, FOX_KEY(0, GrenadeCapacity), FOX_KEY(1, FakCapacity))
};

}  // namespace fox::shared::protocol
