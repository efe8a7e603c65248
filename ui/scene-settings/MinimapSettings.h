#pragma once

#include <string>
#include <vector>

#include "core/scene-settings/FogSettings.h"
#include "core/scene-settings/SceneSettings.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "match-network/state/ControlPointLevelView.h"
#include "ui/minimap/MinimapBounds.h"
#include "ui/minimap/MinimapSceneConfig.h"
#include "ui/scene-settings/MinimapExcludedObjectsGroup.h"

namespace fox::ui {

// One picture of the minimap bake: taken from Altitude looking down, over Depth below it, with its
// groups of objects hidden.
struct MinimapBakingLayerConfig {
    std::string Name;
    float Altitude = 0;
    float Depth = 10;
    std::vector<engine::Ref<MinimapExcludedObjectsGroup>> ExcludedObjectsGroups;
};

// The minimap bake's parameters as the map scene carries them; the bake (foxglove-mapbake --minimap)
// reads them. Nothing is applied at run time.
class MinimapSettings final : public core::SceneSettings {
    FOX_CLASS(MinimapSettings, "QM.Rendering.MinimapSettings", core::SceneSettings)
public:
    engine::Color BackgroundColor{0, 0, 0, 0};
    int LayerMask = -1;
    int TargetResolution = 1024;
    std::string MinimapPath;
    std::vector<MinimapBakingLayerConfig> MinimapBakingLayers;
    bool BakeSingleLayer = false;
    int TargetLayerIndex = 0;
    bool Bake = false;
    bool RefreshSettings = false;
    engine::Ref<MinimapSceneConfig> _MiniMapSceneConfig;
    engine::Ref<MinimapBounds> _Bounds;
    engine::Ref<core::FogSettings> _Fog;

protected:
    bool ApplySettingsOnAwake() const override { return false; }
    void OnApplySettings() override {}
};

// The control points the bake places on the minimap.
class MinimapControlPointsSettings final : public engine::MonoBehaviour {
    FOX_CLASS(MinimapControlPointsSettings, "QM.Rendering.MinimapControlPointsSettings",
              engine::MonoBehaviour)
public:
    std::vector<engine::Ref<matchnet::ControlPointLevelView>> _ControlPoints;
    bool Bake = false;
};

}  // namespace fox::ui
