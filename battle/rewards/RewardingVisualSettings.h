#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::battle::rewards {

// How the rewarding screen paces its achievement cards.
class RewardingVisualSettings final : public core::Settings {
    FOX_CLASS(RewardingVisualSettings, "Settings.GamePlay.Rewarding.RewardingVisualSettings", core::Settings)
public:
    // Seconds between two cards.
    float RewardPerformDelay = 0.5f;

    FOX_TUNING_ASSET(RewardingVisualSettings, FOX_TUNING_FIELD(RewardPerformDelay))
};

}  // namespace fox::battle::rewards
