/*
 * Plain holder of one unit's equipment and weapon ids; an empty optional means no id is set, which
 * differs from id 0.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The equipment one unit uses.
class EquipmentState {
public:
    std::shared_ptr<shared::protocol::IdIntData> UnitId;
    std::optional<std::int32_t> CurrentEquipmentId;
    std::optional<std::int32_t> CurrentWeaponId;
    std::optional<std::int32_t> PreviousWeaponId;
};

}  // namespace fox::matchnet::protocol
