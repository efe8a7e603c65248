#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/ScriptableObject.h"

namespace fox::battle::rewards {

// How the rewarding screen paces its achievement cards.
class RewardingVisualSettings final : public engine::ScriptableObject {
    FOX_CLASS(RewardingVisualSettings, "Settings.UI.RewardingVisualSettings", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/RewardingVisualSettings";

    // Seconds between two cards.
    float RewardPerformDelay = 0.5f;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::battle::rewards
