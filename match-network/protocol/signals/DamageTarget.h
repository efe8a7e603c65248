#pragma once

#include <cstdint>

namespace fox::matchnet::protocol {

// Where a damage entry hit. Written as a 32-bit integer.
enum class DamageTarget : std::int32_t {
    Body = 0,
    HeadShot = 1,
};

}  // namespace fox::matchnet::protocol
