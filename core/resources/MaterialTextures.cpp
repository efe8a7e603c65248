/*
 * Fills the material map from JSON. For each entry it searches the listed models for a material of
 * the given name and collects pairs of texture name and material property. An entry whose material
 * is not found is kept with a null Material and a warning, so readers of the map must allow for
 * null.
 */
#include "core/resources/MaterialTextures.h"

#include "core/logging/ConsoleLog.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "runtime/Json.h"

namespace fox::core {
namespace {

// Models are tried in list order and the first match wins; paths that load nothing are skipped.
// The result is the renderer's own shared material, not a copy.
std::shared_ptr<engine::Material> MaterialOnModels(const std::vector<std::string>& models,
                                                   const std::string& name) {
    for (const std::string& path : models) {
        auto* model = engine::Resources::Load<engine::GameObject>(path);
        if (!model) continue;
        for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>(true))
            for (const std::shared_ptr<engine::Material>& material : renderer->sharedMaterials())
                if (material && material->name() == name) return material;
    }
    return nullptr;
}

}  // namespace

void MaterialTexturesMapSettings::ReadJson(const nlohmann::json& data) {
    // Cleared before the checks, so data without a map leaves it empty instead of keeping entries
    // from an earlier read.
    Map.Map.clear();
    const auto map = data.find("Map");
    // The list lies one level down, as an object "Map" holding an array "Map".
    if (map == data.end() || !map->is_object() || !map->contains("Map")) return;
    for (const nlohmann::json& entry : map->at("Map")) {
        MaterialTexturesMapData item;
        item.AssetPath = entry.value("AssetPath", std::vector<std::string>{});
        const std::string material = entry.value("Material", std::string());
        item.Material = MaterialOnModels(item.AssetPath, material);
        if (!item.Material)
            ConsoleLog::LogWarning("MaterialTexturesMapSettings: no material " + material + " on its models");
        for (const nlohmann::json& texture : entry.value("TextureDescriptor", nlohmann::json::array()))
            item.TextureDescriptor.push_back({texture.value("TextureName", std::string()),
                                              texture.value("MaterialProperty", std::string())});
        Map.Map.push_back(std::move(item));
    }
}

}  // namespace fox::core

FOX_TYPE(fox::core::MaterialTexturesMapSettings)
