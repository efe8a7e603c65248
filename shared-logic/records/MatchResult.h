#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

namespace fox::shared {

// How a battle ended for the player; Leave when the player left it early.
enum class MatchResult : int32_t {
    Draw = 0,
    Win = 1,
    Lose = 2,
    Leave = 3,
};

template <>
struct EnumNames<MatchResult> {
    static constexpr std::array<std::pair<std::string_view, MatchResult>, 4> Values{{
        {"Draw", MatchResult::Draw},
        {"Win", MatchResult::Win},
        {"Lose", MatchResult::Lose},
        {"Leave", MatchResult::Leave},
    }};
};

}  // namespace fox::shared
