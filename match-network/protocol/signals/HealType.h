#pragma once

#include <cstdint>

namespace fox::matchnet::protocol {

// What a heal restores. Written as a 32-bit integer.
enum class HealType : std::int32_t {
    None = 0,
    Hp = 1,
    Armor = 2,
};

}  // namespace fox::matchnet::protocol
