#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// A global shader property and the value a scene look gives it.
template <class T>
struct PropertyValue {
    std::string PropertyName;
    T Value{};
};
using PropertyFloatValue = PropertyValue<float>;
using PropertyColorValue = PropertyValue<engine::Color>;

// One of the battle scene's end-of-match looks: a table of global shader values, registered in the
// global container under its own kind while it lives so that the unit-material service can apply it.
// Global colours have no headless store yet: they are kept for the scene data only.
class GlobalGodModeSettings : public engine::MonoBehaviour {
    FOX_CLASS(GlobalGodModeSettings, "Rendering.SceneSettings.GlobalGodModeSettings", engine::MonoBehaviour)
public:
    std::vector<PropertyFloatValue> _FloatValues;
    std::vector<PropertyColorValue> _ColorValues;

    // Forced, the values are written again whatever was applied before.
    void ApplySettings(bool force);
    int Applied() const { return applied_; }

    void Awake() override;
    void OnDestroy() override;

protected:
    GlobalGodModeSettings() = default;
    virtual void OnApplySettings();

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
