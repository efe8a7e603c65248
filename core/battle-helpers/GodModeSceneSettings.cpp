/*
 * Writes a scene look's float and colour tables into global shader properties. Awake and OnDestroy
 * bracket the time in which the look can be found in the global container.
 */
#include "core/battle-helpers/GodModeSceneSettings.h"

#include "engine/render/Shader.h"

namespace fox::core {

// The test is on the run-time type, so every other kind of look answers false here.
bool GlobalGodModeSettings::ApplySettingsOnAwake() const {
    return dynamic_cast<const StandardGodModeSettings*>(this) != nullptr;
}

void GlobalGodModeSettings::OnApplySettings() {
    for (const auto& value : _FloatValues) engine::Shader::SetGlobalFloat(value.PropertyName, value.Value);
    for (const auto& value : _ColorValues) engine::Shader::SetGlobalColor(value.PropertyName, value.Value);
    // Counts passes over the tables, so a look with empty tables is counted too.
    ++applied_;
}

void GlobalGodModeSettings::Awake() {
    SceneSettings::Awake();
    // Under its own kind: one instance per kind, read while it lives.
    RegisterInGlobalContainer();
}

void GlobalGodModeSettings::OnDestroy() {
    SceneSettings::OnDestroy();
    UnregisterFromGlobalContainer();
}

}  // namespace fox::core

FOX_TYPE(fox::core::GlobalGodModeSettings)

FOX_TYPE(fox::core::DefeatGodModeSettings)
FOX_TYPE(fox::core::DrawGodModeSettings)
FOX_TYPE(fox::core::NoneGodModeSettings)
FOX_TYPE(fox::core::StandardGodModeSettings)
FOX_TYPE(fox::core::WinGodModeSettings)
