#pragma once

#include <string>
#include <vector>

#include "core/scene-settings/SceneSettings.h"
#include "engine/math/Color.h"

namespace fox::core {

// A global shader property and the value a scene look gives it.
template <class T>
struct PropertyValue {
    std::string PropertyName;
    T Value{};
};
using PropertyFloatValue = PropertyValue<float>;
using PropertyColorValue = PropertyValue<engine::Color>;

// One of the battle scene's looks: a table of global shader floats and colours, written in table
// order (a name given twice: the later value wins), registered in the global container under its own
// kind while it lives so that the unit-material service can apply it. Only the match's own look
// applies itself at creation; forced, a look is written again whatever was applied before.
class GlobalGodModeSettings : public SceneSettings {
    FOX_CLASS(GlobalGodModeSettings, "Rendering.SceneSettings.GlobalGodModeSettings", SceneSettings)
public:
    std::vector<PropertyFloatValue> _FloatValues;
    std::vector<PropertyColorValue> _ColorValues;

    // How many times the table was written.
    int Applied() const { return applied_; }

    void Awake() override;
    void OnDestroy() override;

protected:
    GlobalGodModeSettings() = default;
    bool ApplySettingsOnAwake() const override;
    void OnApplySettings() override;

private:
    int applied_ = 0;
};

class StandardGodModeSettings final : public GlobalGodModeSettings {
    FOX_CLASS(StandardGodModeSettings, "Rendering.SceneSettings.StandardGodModeSettings",
              GlobalGodModeSettings)
};
class WinGodModeSettings final : public GlobalGodModeSettings {
    FOX_CLASS(WinGodModeSettings, "Rendering.SceneSettings.WinGodModeSettings", GlobalGodModeSettings)
};
class DefeatGodModeSettings final : public GlobalGodModeSettings {
    FOX_CLASS(DefeatGodModeSettings, "Rendering.SceneSettings.DefeatGodModeSettings", GlobalGodModeSettings)
};
class DrawGodModeSettings final : public GlobalGodModeSettings {
    FOX_CLASS(DrawGodModeSettings, "Rendering.SceneSettings.DrawGodModeSettings", GlobalGodModeSettings)
};
class NoneGodModeSettings final : public GlobalGodModeSettings {
    FOX_CLASS(NoneGodModeSettings, "Rendering.SceneSettings.NoneGodModeSettings", GlobalGodModeSettings)
};

}  // namespace fox::core
