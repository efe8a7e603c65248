#pragma once

#include <cstdint>

namespace fox::matchnet::protocol {

// What a damage entry takes away. Written as a 32-bit integer.
enum class DamageType : std::int32_t {
    None = 0,
    Armor = 1,
    Hp = 2,
};

}  // namespace fox::matchnet::protocol
