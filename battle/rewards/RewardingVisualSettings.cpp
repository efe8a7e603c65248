/*
 * Takes the card delay from JSON; a missing key keeps the current value, while a string or null
 * throws.
 */
#include "battle/rewards/RewardingVisualSettings.h"

#include <nlohmann/json.hpp>

namespace fox::battle::rewards {

void RewardingVisualSettings::ReadJson(const nlohmann::json& data) {
    if (data.contains("RewardPerformDelay")) RewardPerformDelay = data.at("RewardPerformDelay").get<float>();
}

}  // namespace fox::battle::rewards

FOX_TYPE(fox::battle::rewards::RewardingVisualSettings)
