#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::engine {

// A shader as an asset: found by name from the resources ("Shaders/<name>", a JSON file that may
// list the property names it reads as "Properties"). Headless nothing compiles it; a CPU pass for
// blits may be registered under its name (Graphics::SetShaderPass).
// Shader property names as numbers: one process-wide table, so an id taken once can be kept and
// compared anywhere (the same name always gives the same id).
class Shader : public ScriptableObject {
    FOX_CLASS(Shader, "Engine.Shader", ScriptableObject)
public:
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for an id never handed out.
    static std::string PropertyName(int id);

    // The shader of that name in the current engine's resources, or null when there is none.
    static Shader* Find(std::string_view name);

    const std::string& shaderName() const { return shader_name_; }
    const std::vector<std::string>& propertyNames() const { return property_names_; }

    void ReadJson(const nlohmann::json& data) override;

    // Global shader properties, which every material without its own value reads. Headless they
    // are state kept per client of the process; a float never set reads 0.
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }

    // Global vectors, colours, textures (held weakly: null once destroyed) and arrays; never set they
    // read zero, clear, null and empty.
    static void SetGlobalVector(std::string_view name, const Vector4& value);
    static Vector4 GetGlobalVector(std::string_view name);
    static void SetGlobalColor(std::string_view name, const Color& value);
    static Color GetGlobalColor(std::string_view name);
    static void SetGlobalTexture(std::string_view name, Object* texture);
    static Object* GetGlobalTexture(std::string_view name);
    static void SetGlobalInt(std::string_view name, int value) {
        SetGlobalFloat(name, static_cast<float>(value));
    }
    static int GetGlobalInt(std::string_view name) { return static_cast<int>(GetGlobalFloat(name)); }
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
    static Matrix4x4 GetGlobalMatrix(std::string_view name);
    static void SetGlobalMatrixArray(std::string_view name, std::vector<Matrix4x4> values);
    static std::vector<Matrix4x4> GetGlobalMatrixArray(std::string_view name);
    static void SetGlobalFloatArray(std::string_view name, std::vector<float> values);
    static std::vector<float> GetGlobalFloatArray(std::string_view name);
    static void SetGlobalVectorArray(std::string_view name, std::vector<Vector4> values);
    static std::vector<Vector4> GetGlobalVectorArray(std::string_view name);
    // The most detailed shader level every shader may use; unlimited until set.
    static int globalMaximumLOD();
    static void set_globalMaximumLOD(int lod);

    // Global keywords that switch shader variants; headless they are state kept per client.
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

private:
    std::string shader_name_;
    std::vector<std::string> property_names_;
};

}  // namespace fox::engine
