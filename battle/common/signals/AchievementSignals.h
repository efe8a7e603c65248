#pragma once

#include <string>

#include "runtime/Object.h"

namespace fox::battle::hud {

// An achievement the local player earned, by the name of its point type ("Assist", "BoomMaster"):
// the challenges count it.
struct AchievementLocalSignal {
    FOX_STRUCT(AchievementLocalSignal, "GamePlay.Achievement.AchievementLocalSignal")
    std::string AchievementType;
};

}  // namespace fox::battle::hud
