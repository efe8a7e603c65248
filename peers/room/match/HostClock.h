#pragma once

#include <cstdint>

namespace fox::peers::matchhost {

// The room clock is a wrapping millisecond counter: sums and comparisons go through unsigned arithmetic
// so a long-running room stays right across the wrap.
inline std::int32_t After(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline bool Reached(std::int32_t now, std::int32_t moment) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(moment)) >=
           0;
}

}  // namespace fox::peers::matchhost
