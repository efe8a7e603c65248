#pragma once

#include <cstdint>

#include "shared-logic/modules/AchievementKeysType.h"

namespace fox::shared {

// One line of a match's key report: what one occurrence of an achievement pays and how often it
// was earned.
struct AchievementKeysData {
    AchievementKeysType Type{};
    std::int32_t Keys = 0;
    std::int32_t Soft = 0;
    std::int32_t Exp = 0;
    std::int32_t Count = 0;

    friend bool operator==(const AchievementKeysData&, const AchievementKeysData&) = default;
};

}  // namespace fox::shared
