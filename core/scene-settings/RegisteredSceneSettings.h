#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/scene-settings/SceneSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace fox::core {

// The scene settings that hand an asset to a renderer: each becomes the global container's instance of
// its own type when applied, and stays registered when destroyed (the next scene's replaces it).

// Whether the scene draws projected shadows; without them (or outside play) the shadow buffer is the
// plain white texture.
class ShadowsSettings final : public SceneSettings {
    FOX_CLASS(ShadowsSettings, "QM.Rendering.ShadowsSettings", SceneSettings)
public:
    bool SupportProjectedShadows = false;
    bool _RefreshSettings = false;

protected:
    void OnApplySettings() override;
};

// The sun halo's material and offsets, read by the halo renderer.
class HaloSettings final : public SceneSettings {
    FOX_CLASS(HaloSettings, "QM.Rendering.HaloSettings", SceneSettings)
public:
    std::shared_ptr<engine::Material> HaloMaterial;
    float HorizontalOffset = 0;
    float VerticalOffset = 0;

protected:
    void OnApplySettings() override { RegisterInGlobalContainer(); }
};

// One vignette target of the scene: the interface state it belongs to and its amount and power.
struct VignetteData {
    std::string Name;
    float Amount = 0;
    float Power = 0;
};

// The scene's colour lookup table and vignette targets (the first is the fallback), read by the
// post-process camera controllers and the vignette services.
class PostProcessingSettings final : public SceneSettings {
    FOX_CLASS(PostProcessingSettings, "QM.Rendering.PostProcessingSettings", SceneSettings)
public:
    std::shared_ptr<engine::Texture2D> LUT;
    std::vector<VignetteData> VignetteDatas;
    // Easing speed per second.
    float VignetteSwitchSpeed = 5;

protected:
    void OnApplySettings() override { RegisterInGlobalContainer(); }
};

}  // namespace fox::core
