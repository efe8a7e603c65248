#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::ui {

// One height band of a map's minimap and its picture.
struct MinimapLayerConfig {
    float Altitude = 0;
    float Depth = 0;
    // Headless the picture is its size and name only ("MinimapTex": {"Name", "Width", "Height"}).
    std::shared_ptr<engine::Texture2D> MinimapTex;
};

// A battle map's minimap, "SceneData/<scene>/MinimapConfig".
class MinimapSceneConfig : public engine::ScriptableObject {
    FOX_CLASS(MinimapSceneConfig, "QM.Rendering.MinimapSceneConfig", engine::ScriptableObject)
public:
    std::vector<MinimapLayerConfig> MinimapLayers;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::ui
