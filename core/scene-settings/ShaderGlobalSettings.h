#pragma once

#include <memory>

#include "core/scene-settings/SceneSettings.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace fox::core {

// The scene's blend texture and its factors, as globals.
class BlendShaderSettings final : public SceneSettings {
    FOX_CLASS(BlendShaderSettings, "QM.Rendering.BlendShaderSettings", SceneSettings)
public:
    std::shared_ptr<engine::Texture2D> BlendTexture;
    float BlendNoiseScale = 0;
    float HeightBlendFactor = 0;
    float IdleBlendFactor = 0;

protected:
    void OnApplySettings() override;
};

// The scene's albedo tint, as a global colour.
class ColorSettings final : public SceneSettings {
    FOX_CLASS(ColorSettings, "QM.Rendering.ColorSettings", SceneSettings)
public:
    engine::Color SceneAlbedoColor{0.5f, 0.5f, 0.5f, 1.0f};

protected:
    void OnApplySettings() override;
};

// The scene's emission strength, as a global float.
class GlobalEmission final : public SceneSettings {
    FOX_CLASS(GlobalEmission, "QM.Rendering.GlobalEmission", SceneSettings)
public:
    float _Value = 0;

protected:
    void OnApplySettings() override;
};

}  // namespace fox::core
