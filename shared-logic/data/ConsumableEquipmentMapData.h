/*
 * Gives the EquipmentMapData template a concrete, wire-capable form for ConsumableEquipmentData.
 * Map, EquippedSetId and Data() are inherited, and what is added here is the class identity, the
 * constructors and the record keys. Map has to be filled before Data() is called on a
 * default-built object.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/ConsumableEquipmentData.h"
#include "shared-logic/data/EquipmentMapData.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The consumable capacities per equipment set.
class ConsumableEquipmentMapData : public EquipmentMapData<ConsumableEquipmentData> {
    FOX_CLASS(ConsumableEquipmentMapData, "CommonProtocol.Data.ConsumableEquipmentMapData", rt::Object, IData)
public:
    ConsumableEquipmentMapData() = default;
    // Takes over the map without checking that equippedSetId is one of its keys; with sets 1 and 2
    // and an equipped id of 3, construction succeeds and Data() throws later.
    ConsumableEquipmentMapData(MapType map, std::int32_t equippedSetId)
        : EquipmentMapData(std::move(map), equippedSetId) {}
    // The base template declares no record, so its two fields get their keys here.
    FOX_RECORD(ConsumableEquipmentMapData, FOX_KEY(0, Map), FOX_KEY(1, EquippedSetId))
};

}  // namespace fox::shared::protocol
