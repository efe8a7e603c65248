/*
 * Reads a map's minimap layers from JSON and gives them their textures. A texture is first made at
 * the stated size and named, and then the picture file is loaded over it; the name comes first
 * because it can choose the file. A missing or too large file leaves the texture as made, one that
 * fails to load is logged, and a size out of range throws.
 */
#include "ui/minimap/MinimapSceneConfig.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/logging/ConsoleLog.h"
#include "engine/core/Engine.h"
#include "runtime/Json.h"

namespace fox::ui {
namespace {

// A relative resource path of the content without a way out of it.
bool IsContentRelativePath(const std::string& path) {
    // The test is on the text alone: "maps/a.png" passes, "../a.png" and "C:a.png" do not, and
    // neither does "a..b.png".
    return !path.empty() && path.front() != '/' && path.find('\\') == std::string::npos &&
           path.find("..") == std::string::npos && path.find(':') == std::string::npos;
}

// The picture at the content's `path` (the bake's), else "<content>/assets/<name>.png" when the package
// has it; the blank texture stays otherwise.
void LoadMinimapPicture(engine::Texture2D& texture, const std::string& path) {
    engine::Engine* engine = engine::Engine::Current();
    const std::string& name = texture.name();
    if (!engine) return;
    std::filesystem::path file;
    // The path's form decides, not the file's presence: an accepted path with no file behind it
    // ends at the size check below.
    if (IsContentRelativePath(path))
        file = engine->resources().root() / path;
    else if (!name.empty() && name.find_first_of("/\\") == std::string::npos &&
             name.find("..") == std::string::npos)
        file = engine->resources().root() / "assets" / (name + ".png");
    else
        return;
    // With an error_code the call does not throw, so a missing file is a quiet return. The size is
    // checked before the read, which would otherwise take the whole file into memory.
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kMaxMinimapPictureBytes) return;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::string why;
    if (!texture.LoadImage(bytes, &why)) core::ConsoleLog::LogError("Minimap picture " + name + ": " + why);
}

}  // namespace

void MinimapSceneConfig::ReadJson(const nlohmann::json& data) {
    // Emptied first; if a bad layer throws below, the list holds the layers before it.
    MinimapLayers.clear();
    for (const nlohmann::json& layer : data.value("MinimapLayers", nlohmann::json::array())) {
        MinimapLayerConfig config;
        config.Altitude = layer.value("Altitude", 0.0f);
        config.Depth = layer.value("Depth", 0.0f);
        // A layer without a texture object keeps a null MinimapTex.
        if (auto tex = layer.find("MinimapTex"); tex != layer.end() && tex->is_object()) {
            // A size out of the engine's range is an unreadable asset, not a huge allocation.
            const int width = tex->value("Width", 1), height = tex->value("Height", 1);
            if (width < 1 || height < 1 || width > 4096 || height > 4096)
                throw std::runtime_error("a minimap texture is 1 to 4096 pixels wide and high");
            config.MinimapTex = std::make_shared<engine::Texture2D>(width, height);
            config.MinimapTex->set_name(tex->value("Name", std::string("MinimapTex")));
            LoadMinimapPicture(*config.MinimapTex, tex->value("Path", std::string()));
        }
        MinimapLayers.push_back(std::move(config));
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::MinimapSceneConfig)
