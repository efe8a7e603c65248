/*
 * Copies scene values into shader globals. These are shared by all shaders, so the settings
 * applied last win.
 */
#include "core/scene-settings/ShaderGlobalSettings.h"

#include "engine/render/Shader.h"

namespace fox::core {

void BlendShaderSettings::OnApplySettings() {
    // An unset texture is passed as null, which replaces the one set before.
    engine::Shader::SetGlobalTexture("_BlendTex", BlendTexture.get());
    engine::Shader::SetGlobalFloat("_BlendNoiseScale", BlendNoiseScale);
    engine::Shader::SetGlobalFloat("_HeightBlendFactor", HeightBlendFactor);
    engine::Shader::SetGlobalFloat("_IdleBlendFactor", IdleBlendFactor);
}

void ColorSettings::OnApplySettings() {
    engine::Shader::SetGlobalColor("_SceneAlbedoColor", SceneAlbedoColor);
}

// Sent as it stands, with no clamping.
void GlobalEmission::OnApplySettings() {
    engine::Shader::SetGlobalFloat("_GlobalEmissionPower", _Value);
}

}  // namespace fox::core

FOX_TYPE(fox::core::BlendShaderSettings)
FOX_TYPE(fox::core::ColorSettings)
FOX_TYPE(fox::core::GlobalEmission)
