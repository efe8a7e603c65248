#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/scene-settings/SceneSettings.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "ui/minimap/MinimapBounds.h"

namespace fox::ui {

// The grass and tree variation textures over the map's art square, and the wind keyword of the level
// ("WIND_SUPPORTED" from level 2). It waits for the scene's start, not its creation, to apply.
class VegetationSettings final : public core::SceneSettings {
    FOX_CLASS(VegetationSettings, "QM.Rendering.VegetationSettings", core::SceneSettings)
public:
    static constexpr const char* WindSupportedKeyword = "WIND_SUPPORTED";

    std::shared_ptr<engine::Texture2D> GrassVariationTex;
    std::shared_ptr<engine::Texture2D> TreeVariationTex;
    std::string GrassVariationPath;
    bool BakeGrassVariationTex = false;
    bool RefreshSettings = false;
    engine::Ref<MapBounds> _Bounds;

    void Start() override;
    void OnDestroy() override;

protected:
    bool ApplySettingsOnAwake() const override { return false; }
    void OnApplySettings() override;

private:
    void ApplyWindKeyword(std::int32_t level);

    rt::ScopedSubscription _windLevel;
};

}  // namespace fox::ui
