#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/settings/Settings.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::battle::rewards {

// How the rewarding screen paces its achievement cards.
class RewardingVisualSettings final : public core::Settings {
    FOX_CLASS(RewardingVisualSettings, "Settings.UI.RewardingVisualSettings", core::Settings)
public:
    // Seconds between two cards.
    float RewardPerformDelay = 0.5f;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::battle::rewards
