#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "shared-logic/data/IdIntData.h"

namespace fox::protocol {

// The equipment one unit uses.
class EquipmentState {
public:
    std::shared_ptr<IdIntData> UnitId;
    std::optional<std::int32_t> CurrentEquipmentId;
    std::optional<std::int32_t> CurrentWeaponId;
    std::optional<std::int32_t> PreviousWeaponId;
};

}  // namespace fox::protocol
