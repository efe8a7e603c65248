/*
 * Loads the visibility settings from JSON, one key per field and spelled alike, so renaming a key
 * here would cut its field off from existing data.
 */
#include "battle/detection/DetectionSettings.h"

#include <nlohmann/json.hpp>

#include "match-network/items/ItemConfigJson.h"

namespace fox::battle::detection {

void VisibilitySettings::ReadJson(const nlohmann::json& data) {
    using matchnet::json::Read;
    Read(data, "VisibilityDistance", VisibilityDistance);
    Read(data, "AimVisibilityDistance", AimVisibilityDistance);
    Read(data, "SniperVisibilityDistance", SniperVisibilityDistance);
    Read(data, "MaxCameraAngle", MaxCameraAngle);
}

}  // namespace fox::battle::detection

FOX_TYPE(fox::battle::detection::VisibilitySettings)
