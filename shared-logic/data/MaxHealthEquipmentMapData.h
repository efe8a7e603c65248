/*
 * Binds the generic equipment map to MaxHealthData, adding constructors and the wire layout while
 * the map and the equipped set's id live in the base.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/EquipmentMapData.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/MaxHealthData.h"

namespace fox::shared::protocol {

// The maximum health and armour per equipment set.
class MaxHealthEquipmentMapData : public EquipmentMapData<MaxHealthData> {
    FOX_CLASS(MaxHealthEquipmentMapData, "CommonProtocol.Data.MaxHealthEquipmentMapData", rt::Object, IData)
public:
    MaxHealthEquipmentMapData() = default;
    // The set id is passed on without a check here that the map has an entry for it.
    MaxHealthEquipmentMapData(MapType map, std::int32_t equippedSetId)
        : EquipmentMapData(std::move(map), equippedSetId) {}
    FOX_RECORD(MaxHealthEquipmentMapData, FOX_KEY(0, Map), FOX_KEY(1, EquippedSetId))
};

}  // namespace fox::shared::protocol
