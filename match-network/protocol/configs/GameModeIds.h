#pragma once

#include <cstdint>

namespace fox::matchnet::match {

// The values of MatchData.GameModeIndex.
struct GameModeIds {
    static constexpr std::uint8_t Random = 0;
    static constexpr std::uint8_t TeamDeathmatch = 1;
    static constexpr std::uint8_t PointCapture = 2;
};

}  // namespace fox::matchnet::match
