#pragma once

#include <cstdint>

namespace fox::matchnet::protocol {

// The team of the unit whose achievements these are.
class AchievementTeamData {
public:
    explicit AchievementTeamData(std::uint8_t teamIndex) : TeamIndex(teamIndex) {}

    std::uint8_t TeamIndex = 0;
};

}  // namespace fox::matchnet::protocol
