#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace fox::engine {

class Shader;

// A material as state: its shader's name and the colour, float and texture properties set on it, by
// property id (Shader::PropertyToID). Headless there is no shader to ask, so a property exists once
// set. A texture property holds a Texture2D or a RenderTexture weakly (null once it is destroyed).
// Owned by whoever holds it (std::shared_ptr); renderers share theirs until asked for their own.
class Material final : public Object {
    FOX_CLASS(Material, "Engine.Material", Object)
public:
    static constexpr std::string_view kMainColor = "_Color";

    explicit Material(std::string shaderName = "Standard") : shader_name_(std::move(shaderName)) {}
    explicit Material(const Shader& shader);
    Material(const Material& other)
        : Object(other),
          shader_name_(other.shader_name_),
          colors_(other.colors_),
          floats_(other.floats_),
          vectors_(other.vectors_),
          textures_(other.textures_),
          keywords_(other.keywords_) {}

    const std::string& shaderName() const { return shader_name_; }

    void SetColor(std::string_view name, const Color& value);
    void SetColor(int nameID, const Color& value) { colors_[nameID] = value; }
    // A property never set reads as (0, 0, 0, 0).
    Color GetColor(std::string_view name) const;
    Color GetColor(int nameID) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int nameID, float value) { floats_[nameID] = value; }
    // A property never set reads as 0.
    float GetFloat(std::string_view name) const;
    float GetFloat(int nameID) const;
    void SetVector(std::string_view name, const Vector4& value);
    void SetVector(int nameID, const Vector4& value) { vectors_[nameID] = value; }
    // A property never set reads as (0, 0, 0, 0).
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int nameID) const;
    void SetTexture(std::string_view name, Object* texture);
    void SetTexture(int nameID, Object* texture) { textures_[nameID] = Ref<Object>(texture); }
    // Null when never set or when the texture was destroyed.
    Object* GetTexture(std::string_view name) const;
    Object* GetTexture(int nameID) const;

    // The shader keywords switched on for this material.
    void EnableKeyword(std::string_view keyword) { keywords_.insert(std::string(keyword)); }
    void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const {
        return keywords_.count(std::string(keyword)) > 0;
    }

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int nameID) const {
        return colors_.count(nameID) > 0 || floats_.count(nameID) > 0 || vectors_.count(nameID) > 0 ||
               textures_.count(nameID) > 0;
    }

    Color color() const { return GetColor(kMainColor); }
    void set_color(const Color& value) { SetColor(kMainColor, value); }

private:
    std::string shader_name_;
    std::map<int, Color> colors_;
    std::map<int, float> floats_;
    std::map<int, Vector4> vectors_;
    std::map<int, Ref<Object>> textures_;
    std::set<std::string> keywords_;
};

}  // namespace fox::engine
