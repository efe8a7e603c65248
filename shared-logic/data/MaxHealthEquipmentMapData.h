#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/MaxHealthData.h"

namespace fox::protocol {

// A unit's maximum health and armour per equipment set, with the set in use.
class MaxHealthEquipmentMapData : public rt::Object, public IData {
    FOX_CLASS(MaxHealthEquipmentMapData, "CommonProtocol.Data.MaxHealthEquipmentMapData", rt::Object, IData)
public:
    using MapType = rt::Dictionary<std::int32_t, std::shared_ptr<MaxHealthData>>;

    MaxHealthEquipmentMapData() = default;
    MaxHealthEquipmentMapData(rt::Nullable<MapType> map, std::int32_t equippedSetId)
        : Map(std::move(map)), EquippedSetId(equippedSetId) {}

    rt::Nullable<MapType> Map;
    std::int32_t EquippedSetId = 0;
    FOX_RECORD(MaxHealthEquipmentMapData, FOX_KEY(0, Map), FOX_KEY(1, EquippedSetId))
};

}  // namespace fox::protocol
