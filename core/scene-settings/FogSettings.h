#pragma once

#include <memory>

#include "core/scene-settings/SceneSettings.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace fox::core {

// The scene's fog as globals, applied again at every graphics level change so that its keywords follow
// the level (texture fog only where the level supports it).
class FogSettings final : public SceneSettings {
    FOX_CLASS(FogSettings, "QM.Rendering.FogSettings", SceneSettings)
public:
    static constexpr const char* TextureFogEnabledKeyword = "TEXTURE_FOG_ENABLED";
    static constexpr const char* SimulateLinearColorspaceKeyword = "SIMULATE_LINEARSPACE_FOG";

    float DistanceExponent = 0;
    float HeightExponent = 0;
    float HeightOffset = 0;
    float MaxFogValue = 0;
    float FogBloom = 0;
    engine::Color FogColor;
    // A cube map on a phone; a plain texture headless.
    std::shared_ptr<engine::Texture2D> FogTex;
    bool UseFogTex = false;
    bool SimulateLinearColorspace = false;
    bool EnableFog = true;
    bool RefreshSettings = false;

protected:
    void OnApplySettings() override;
    void OnGraphicsLevelChanged(std::int32_t level) override;
};

}  // namespace fox::core
