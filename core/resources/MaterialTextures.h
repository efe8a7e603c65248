#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/resources/ScriptableObject.h"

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

// Which bundle textures each source material gets; held in the global container.
class MaterialTexturesMapSettings final : public engine::ScriptableObject {
    FOX_CLASS(MaterialTexturesMapSettings, "MaterialTexturesMapSettings", engine::ScriptableObject)
public:
    MaterialTexturesMap Map;
};

// A shader property to set on a material, by name; its id is looked up on every read.
struct MaterialNameParameter {
    std::string ParameterName;
    std::string MaterialName;
    std::shared_ptr<engine::Material> Material;

    int PropertyId() const { return engine::Shader::PropertyToID(ParameterName); }
};

}  // namespace fox::core
