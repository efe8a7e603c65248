/*
 * Takes the health bar flag from JSON; a missing key leaves the current value.
 */
#include "battle/construction/UISettings.h"

#include <nlohmann/json.hpp>

namespace fox::battle {

void UISettings::ReadJson(const nlohmann::json& data) {
    if (data.contains("HPBarVisible")) HPBarVisible = data.at("HPBarVisible").get<bool>();
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::UISettings)
