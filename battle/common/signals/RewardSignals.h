#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace fox::battle::rewards {

// The player tapped to hurry the end screens.
struct UIAnimationSpeedUp {
    FOX_STRUCT(UIAnimationSpeedUp, "UIAnimationSpeedUp")
};

enum class CurrencySourceGain : std::int32_t {
    Case = 0,
    IAP = 1,
    BattleReward = 2,
    Contract = 3,
    Shop = 4,
    LevelUp = 5
};

// A currency gain, for analytics.
struct CurrencyGainLocalSignal {
    FOX_STRUCT(CurrencyGainLocalSignal, "Analytics.CurrencyGainLocalSignal")
    std::string CurrencyType;
    CurrencySourceGain SourceGain = CurrencySourceGain::BattleReward;
    std::string SourceId;
    std::int32_t Amount = 0;
};

}  // namespace fox::battle::rewards
