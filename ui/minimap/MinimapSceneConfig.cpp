#include "ui/minimap/MinimapSceneConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace fox::ui {

void MinimapSceneConfig::ReadJson(const nlohmann::json& data) {
    MinimapLayers.clear();
    for (const nlohmann::json& layer : data.value("MinimapLayers", nlohmann::json::array())) {
        MinimapLayerConfig config;
        config.Altitude = layer.value("Altitude", 0.0f);
        config.Depth = layer.value("Depth", 0.0f);
        if (auto tex = layer.find("MinimapTex"); tex != layer.end() && tex->is_object()) {
            // A size out of the engine's range is an unreadable asset, not a huge allocation.
            const int width = tex->value("Width", 1), height = tex->value("Height", 1);
            if (width < 1 || height < 1 || width > 4096 || height > 4096)
                throw std::runtime_error("a minimap texture is 1 to 4096 pixels wide and high");
            config.MinimapTex = std::make_shared<engine::Texture2D>(width, height);
            config.MinimapTex->set_name(tex->value("Name", std::string("MinimapTex")));
        }
        MinimapLayers.push_back(std::move(config));
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::MinimapSceneConfig)
