#pragma once

#include <cstdint>

namespace fox::matchnet::protocol {

// Why a match ended. Written as one byte.
enum class GameEndReason : std::uint8_t {
    None = 0,
    Timeout = 1,
    PointsWin = 2,
    Draw = 3,
};

const char* ToString(GameEndReason reason);

}  // namespace fox::matchnet::protocol
