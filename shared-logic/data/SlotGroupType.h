#pragma once

#include <cstdint>

namespace fox::shared::protocol {

// The upgrade slots of an item; the keys of ItemEquip.EquippedSlots.
enum class SlotGroupType : std::int32_t {
    None = 0,
    Skin = 1,
    Scope = 2,
    Bullet = 3,
    Magazine = 4,
    Barrel = 5,
    RVG = 6,
    SideSet = 7,
};

}  // namespace fox::shared::protocol
