/*
 * Declares a settings class with a single list of group names and names that list in FOX_SETTINGS,
 * where the class states which of its fields are settings.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/settings/Settings.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"

namespace fox::matchnet {

// The item groups an upgrade fits ("Config/UpgradeSettings").
class UpgradeSettings final : public core::Settings {
    FOX_CLASS(UpgradeSettings, "Items.UpgradeSettings", core::Settings)
public:
    std::vector<std::string> CompatibleGroups;

    FOX_SETTINGS(UpgradeSettings, FOX_SETTING(CompatibleGroups))
};

}  // namespace fox::matchnet
