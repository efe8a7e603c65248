#pragma once

#include <cstdint>

namespace fox::S {

// How a match ended for the player, as the back-end's match report numbers it. Not the battle
// data's fox::shared::MatchResult: that one numbers Draw 0 and Leave 3, so the two stay apart.
enum class MatchResult : std::int32_t {
    None = 0,
    Win = 1,
    Lose = 2,
    Draw = 3,
};

}  // namespace fox::S
