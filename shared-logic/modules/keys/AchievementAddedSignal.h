#pragma once

#include <utility>
#include <vector>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/modules/keys/AchievementKeysData.h"

namespace fox::shared {

// A match's key report; fired inside the rules by the keys module, for the statistics.
class AchievementAddedSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(AchievementAddedSignal, "AchievementAddedSignal", rt::Object, core::ISignal)
public:
    AchievementAddedSignal() = default;
    explicit AchievementAddedSignal(std::vector<AchievementKeysData> achievements)
        : Achievements(std::move(achievements)) {}

    std::vector<AchievementKeysData> Achievements;
};

}  // namespace fox::shared
