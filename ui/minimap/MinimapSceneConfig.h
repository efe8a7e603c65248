#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::ui {

// Larger minimap pictures are not read.
inline constexpr std::uintmax_t kMaxMinimapPictureBytes = 16u * 1024u * 1024u;

// One height band of a map's minimap and its picture.
struct MinimapLayerConfig {
    float Altitude = 0;
    float Depth = 0;
    // The picture is the content's file at "Path" (the minimap bake's, a relative path), else
    // "assets/<Name>.png" when it is there, else a blank texture of the given size ("MinimapTex":
    // {"Name", "Path", "Width", "Height"}).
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
