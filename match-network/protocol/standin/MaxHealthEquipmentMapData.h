#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "match-network/protocol/standin/MaxHealthData.h"
#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::protocol {

// A unit's maximum health and armour per equipment set, with the set in use.
class MaxHealthEquipmentMapData : public rt::Object, public IData {
    FOX_CLASS(MaxHealthEquipmentMapData, "CommonProtocol.Data.MaxHealthEquipmentMapData", rt::Object, IData)
public:
    using MapType = rt::Dictionary<std::int32_t, std::shared_ptr<MaxHealthData>>;

    MaxHealthEquipmentMapData() = default;
    MaxHealthEquipmentMapData(MapType map, std::int32_t equippedSetId)
        : Map(std::move(map)), EquippedSetId(equippedSetId) {}

    MapType Map;
    std::int32_t EquippedSetId = 0;

    // The entry of the equipped set; std::out_of_range when the map has none.
    const std::shared_ptr<MaxHealthData>& Data() const {
        auto it = Map.find(EquippedSetId);
        if (it == Map.end())
            throw std::out_of_range("The given key '" + std::to_string(EquippedSetId) +
                                    "' was not present in the dictionary.");
        return it->second;
    }
};

}  // namespace fox::protocol
