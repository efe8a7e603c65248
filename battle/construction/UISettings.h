#pragma once

#include "engine/resources/ScriptableObject.h"

namespace fox::battle {

// How the battle's interface shows units.
class UISettings final : public engine::ScriptableObject {
    FOX_CLASS(UISettings, "Settings.UI.UISettings", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/UISettings";

    bool HPBarVisible = true;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::battle
