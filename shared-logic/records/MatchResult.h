#pragma once

#include <cstdint>

namespace fox::shared {

// How a battle ended for the player; Leave when the player left it early.
enum class MatchResult : int32_t {
    Draw = 0,
    Win = 1,
    Lose = 2,
    Leave = 3,
};

}  // namespace fox::shared
