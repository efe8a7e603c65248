/*
 * Stores and looks up material properties by integer id. The overloads taking a name turn it into
 * an id with Shader::PropertyToID and pass it on to the id overloads. Colours, floats, vectors and
 * textures sit in separate maps, so a value set as a colour is not found by GetVector.
 */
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
    // Looked up with find, as operator[] would insert an entry and make HasProperty true after a
    // mere read.
    auto it = colors_.find(nameID);
    return it == colors_.end() ? Color() : it->second;
}

// Takes only the shader's name; no reference to the shader is kept.
Material::Material(const Shader& shader) : shader_name_(shader.shaderName()) {}

void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}

float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}

float Material::GetFloat(int nameID) const {
    auto it = floats_.find(nameID);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
}

Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}

Vector4 Material::GetVector(int nameID) const {
    auto it = vectors_.find(nameID);
    return it == vectors_.end() ? Vector4() : it->second;
}

void Material::SetTexture(std::string_view name, Object* texture) {
    SetTexture(Shader::PropertyToID(name), texture);
}

Object* Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

Object* Material::GetTexture(int nameID) const {
    auto it = textures_.find(nameID);
    // An entry can exist and still give null, while HasProperty keeps answering true for it.
    return it == textures_.end() ? nullptr : it->second.get();
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Material)
