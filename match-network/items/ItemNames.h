#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"

namespace fox::matchnet {

// The item folders under "ItemConfigs/", kept equal to the folder names.
class ItemNames final : public engine::ScriptableObject {
    FOX_CLASS(ItemNames, "ItemNames", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "ItemConfigs/ItemNames";

    std::vector<std::string> ItemNamesList;

    FOX_SETTINGS(ItemNames, FOX_SETTING(ItemNamesList))
};

}  // namespace fox::matchnet
