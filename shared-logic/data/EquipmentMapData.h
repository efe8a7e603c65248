#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// A value per equipment set and the set in use.
template <class T>
class EquipmentMapData : public rt::Object, public IData {
public:
    using MapType = rt::Dictionary<std::int32_t, std::shared_ptr<T>>;

    rt::Nullable<MapType> Map;
    std::int32_t EquippedSetId = 0;

    // The entry of the equipped set; std::out_of_range when the set has none.
    const std::shared_ptr<T>& Data() const { return Map->at(EquippedSetId); }

protected:
    EquipmentMapData() = default;
    EquipmentMapData(MapType map, std::int32_t equippedSetId)
        : Map(std::move(map)), EquippedSetId(equippedSetId) {}
};

}  // namespace fox::shared::protocol
