#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "ui/scene-settings/MinimapSettings.h"

namespace fox::rendering {

// One file of a bake, its path relative to the content folder.
struct BakedFile {
    std::string Path;
    std::vector<std::uint8_t> Bytes;
};

// The minimap bake of a built map scene: each of its MinimapSettings' layers photographed straight
// down by an orthographic camera over the minimap square (from Altitude, Depth deep, TargetResolution
// a side, the layer's excluded groups hidden meanwhile), and the scene minimap configuration that names
// the pictures.
class MinimapBaker {
public:
    // The layer's picture; null without minimap bounds.
    static std::shared_ptr<engine::RenderTexture> RenderLayer(ui::MinimapSettings& settings,
                                                              std::size_t layer);
    // "SceneData/<scene>/<scene>_Minimap.png" (further layers "<scene>_Minimap_<n>.png") and
    // "SceneData/<scene>/MinimapConfig.json"; empty without bounds or layers.
    static std::vector<BakedFile> Bake(const std::string& sceneName, ui::MinimapSettings& settings);
    static std::string PictureName(const std::string& sceneName, std::size_t layer);
};

}  // namespace fox::rendering
