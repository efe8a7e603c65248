#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/settings/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace fox::core {

// A texture that arrives in a bundle of its own name (lower-cased) and the material property it
// goes into.
struct TextureDescriptor {
    std::string TextureName;
    std::string MaterialProperty;
};

// The bundle textures of one source material.
struct MaterialTexturesMapData {
    std::vector<std::string> AssetPath;
    std::shared_ptr<engine::Material> Material;
    std::vector<core::TextureDescriptor> TextureDescriptor;
};

struct MaterialTexturesMap {
    std::vector<MaterialTexturesMapData> Map;
};

// Which bundle textures each source material gets; a tuning record ("Config/"), so held in the global
// container. In the asset an entry's "Material" names the material and "AssetPath" the models that
// draw with it: the material is the one of that name on the first of them that has one, so that the
// entry holds the very material the models share. An entry whose material is not found keeps none
// (it matches no model) and says so.
class MaterialTexturesMapSettings final : public core::Settings {
    FOX_CLASS(MaterialTexturesMapSettings, "MaterialTexturesMapSettings", core::Settings)
public:
    MaterialTexturesMap Map;

    void ReadJson(const nlohmann::json& data) override;
};

// A shader property to set on a material, by name; its id is looked up on every read.
struct MaterialNameParameter {
    std::string ParameterName;
    std::string MaterialName;
    std::shared_ptr<engine::Material> Material;

    int PropertyId() const { return engine::Shader::PropertyToID(ParameterName); }
};

}  // namespace fox::core
