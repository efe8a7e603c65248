/*
 * Publishes the scene's fog values as shader globals and switches two shader keywords by what the
 * current level supports.
 */
#include "core/scene-settings/FogSettings.h"

#include "core/scene-settings/GraphicFeatures.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"

namespace fox::core {

namespace {
void SetFogKeyword(const char* keyword, bool enabled) {
    if (enabled)
        engine::Shader::EnableKeyword(keyword);
    else
        engine::Shader::DisableKeyword(keyword);
}
}  // namespace

void FogSettings::OnApplySettings() {
    // Fog is turned off through the third component alone: a MaxFogValue of 0.8 is sent as 0 when
    // EnableFog is false, while the other values are still sent.
    engine::Shader::SetGlobalVector(
        "_FogParams", {DistanceExponent, HeightExponent, EnableFog ? MaxFogValue : 0.0f, FogBloom});
    engine::Shader::SetGlobalFloat("_FogHeightOffset", HeightOffset);
    engine::Shader::SetGlobalColor("_FogColor", FogColor);
    engine::Shader::SetGlobalTexture("_FogCube", FogTex.get());
    const bool textureFog = GraphicFeatures::TextureFogSupported;
    SetFogKeyword(TextureFogEnabledKeyword, UseFogTex && textureFog);
    // Needs gamma colour space and texture fog support, but not UseFogTex.
    SetFogKeyword(SimulateLinearColorspaceKeyword,
                  SimulateLinearColorspace &&
                      engine::QualitySettings::activeColorSpace() == engine::ColorSpace::Gamma && textureFog);
}

// Applies whatever the guard says, since the keywords depend on the level.
void FogSettings::OnGraphicsLevelChanged(std::int32_t /*level*/) {
    _SettingsApplied = true;
    OnApplySettings();
}

}  // namespace fox::core

FOX_TYPE(fox::core::FogSettings)
