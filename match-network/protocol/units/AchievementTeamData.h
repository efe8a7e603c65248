#pragma once

#include <cstdint>

namespace fox::protocol {

// The team of the unit whose achievements these are.
class AchievementTeamData {
public:
    explicit AchievementTeamData(std::uint8_t teamIndex) : TeamIndex(teamIndex) {}

    std::uint8_t TeamIndex = 0;
};

}  // namespace fox::protocol
