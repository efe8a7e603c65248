#pragma once

#include <cstdint>

namespace fox::S {

// How a match ended for the player.
enum class MatchResult : std::int32_t {
    None = 0,
    Win = 1,
    Lose = 2,
    Draw = 3,
};

}  // namespace fox::S
