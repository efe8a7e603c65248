#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"
#include "runtime/Object.h"

namespace fox::menu {

// How the preview shows one item's model, or those of every item of a group.
struct ArsenalOverrideData {
    // The item name (ItemNameDef.Name) or the group prefix.
    std::string Name;
    bool OverridePositionOffset = false;
    engine::Vector3 PositionOffset;
    bool OverrideRotation = false;
    engine::Vector3 Rotation;
    bool OverrideScale = false;
    float Scale = 0;
    FOX_SETTINGS_TABLE(ArsenalOverrideData, FOX_SETTING(Name), FOX_SETTING(OverridePositionOffset),
                       FOX_SETTING(PositionOffset), FOX_SETTING(OverrideRotation), FOX_SETTING(Rotation),
                       FOX_SETTING(OverrideScale), FOX_SETTING(Scale))
};

// Display overrides for item models in the arsenal's preview ("Config/ArsenalOverrideSettings").
class ArsenalOverrideSettings final : public engine::ScriptableObject {
    FOX_CLASS(ArsenalOverrideSettings, "MainMenu.Arsenal.ArsenalOverrideSettings", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/ArsenalOverrideSettings";

    std::vector<ArsenalOverrideData> Overrides;
    std::vector<ArsenalOverrideData> GroupsOverrides;

    // The first entry of Overrides whose name is exactly `name`.
    std::optional<ArsenalOverrideData> TryGetOverrideBy(const std::string& name) const;
    // The first entry of GroupsOverrides whose name is a prefix of `group` (ordinal): an earlier
    // entry wins over a longer, more specific one later in the list.
    std::optional<ArsenalOverrideData> TryGetGroupOverrideBy(const std::string& group) const;

    FOX_SETTINGS(ArsenalOverrideSettings, FOX_SETTING(Overrides), FOX_SETTING(GroupsOverrides))
};

}  // namespace fox::menu
