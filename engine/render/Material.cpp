#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace fox::engine {

void Material::SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}

Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}

Color Material::GetColor(int nameID) const {
    auto it = colors_.find(nameID);
    return it == colors_.end() ? Color() : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Material)
