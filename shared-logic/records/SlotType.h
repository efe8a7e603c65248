#pragma once

#include <cstdint>

namespace fox::shared {

// The kind of shop slot an item occupies.
enum class SlotType : int32_t {
    Common = 0,
    Weapon = 1,
    Case = 2,
    Currency = 3,
    Equipment = 4,
    Consumable = 5,
};

}  // namespace fox::shared
