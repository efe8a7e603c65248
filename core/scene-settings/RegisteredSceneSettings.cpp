/*
 * Applies the shadow settings and registers the types of the three settings classes.
 */
#include "core/scene-settings/RegisteredSceneSettings.h"

#include "engine/app/Application.h"
#include "engine/render/Shader.h"

namespace fox::core {

void ShadowsSettings::OnApplySettings() {
    // With projected shadows in play, the buffer's current texture is left alone.
    if (!SupportProjectedShadows || !engine::Application::Current().isPlaying())
        engine::Shader::SetGlobalTexture("_ShadowsBuffer", engine::Texture2D::whiteTexture());
    RegisterInGlobalContainer();
}

}  // namespace fox::core

FOX_TYPE(fox::core::HaloSettings)
FOX_TYPE(fox::core::PostProcessingSettings)
FOX_TYPE(fox::core::ShadowsSettings)
