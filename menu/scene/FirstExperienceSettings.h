#pragma once

#include <cstdint>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::menu {

// How much help a new player gets ("Config/FirstExperienceSettings"): the curve over the battles played
// up to BattleAmount, then a draw in [MinRandomRange, MaxRandomRange].
class FirstExperienceSettings final : public core::Settings {
    FOX_CLASS(FirstExperienceSettings, "Common.Features.FirstExperience.FirstExperienceSettings",
              core::Settings)
public:
    std::int32_t BattleAmount = 9;
    float MinRandomRange = 0.8f;
    float MaxRandomRange = 1.0f;
    engine::AnimationCurve FactorByBattleCountDistribution;

    FOX_TUNING_ASSET(FirstExperienceSettings, FOX_TUNING_FIELD(BattleAmount),
                     FOX_TUNING_FIELD(MinRandomRange), FOX_TUNING_FIELD(MaxRandomRange),
                     FOX_TUNING_FIELD(FactorByBattleCountDistribution))
};

}  // namespace fox::menu
