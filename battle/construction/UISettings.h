#pragma once

#include "core/settings/Settings.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::battle {

// How the battle's interface shows units.
class UISettings final : public core::Settings {
    FOX_CLASS(UISettings, "Settings.UI.UISettings", core::Settings)
public:
    bool HPBarVisible = true;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::battle
