/*
 * Keeps the process-wide table that turns property names into ids, and the per-client global
 * values and keywords of shaders. The name-based setters and getters go through PropertyToID
 * first, which takes the table's lock, and then reach a map of the client's own state by id.
 * Reading a value that was never set gives a default and leaves the value maps as they were. Find
 * loads a shader through Resources and stamps it with the name it was asked for.
 */
#include "engine/render/Shader.h"

#include <climits>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "runtime/ClientLocal.h"
#include "runtime/Json.h"

namespace fox::engine {

namespace {
// The two containers mirror each other: ids maps a name to i exactly when names[i] is that name.
// They must change together, under the mutex.
struct Table {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names{""};  // ids start at 1
};
Table& GetTable() {
    static Table* table = new Table();  // ids may be asked for during static destruction
    return *table;
}
// Values set through SetGlobalInt land here as floats too, so whole numbers are exact only up to
// 16777216 in magnitude.
rt::ClientLocal<std::map<int, float>>& GlobalFloats() {
    static rt::ClientLocal<std::map<int, float>> floats;
    return floats;
}
// The other global kinds, by property id.
struct GlobalValues {
    std::map<int, Vector4> vectors;
    std::map<int, Color> colors;
    std::map<int, Ref<Object>> textures;
    std::map<int, std::vector<float>> floatArrays;
    std::map<int, std::vector<Vector4>> vectorArrays;
    std::map<int, Matrix4x4> matrices;
    std::map<int, std::vector<Matrix4x4>> matrixArrays;
    int maximumLOD = INT_MAX;
};
rt::ClientLocal<GlobalValues>& Globals() {
    static rt::ClientLocal<GlobalValues> globals;
    return globals;
}
// Looks up with find rather than [], so a read adds no entry to the map, though PropertyToID does
// give an unseen name an id. The result is a copy: arrays are copied whole, and a later set does
// not change what the caller holds.
template <class Map>
typename Map::mapped_type GlobalOrEmpty(const Map& values, std::string_view name) {
    const auto it = values.find(Shader::PropertyToID(name));
    return it == values.end() ? typename Map::mapped_type{} : it->second;
}
rt::ClientLocal<std::set<std::string, std::less<>>>& GlobalKeywords() {
    static rt::ClientLocal<std::set<std::string, std::less<>>> keywords;
    return keywords;
}
}  // namespace

void Shader::EnableKeyword(std::string_view keyword) {
    // A set holds a keyword once, so enabling it twice still takes a single disable to switch it
    // off.
    GlobalKeywords()->emplace(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = GlobalKeywords().Get();
    // Erasing through the iterator lets the lookup work on the string_view without building a
    // string; a keyword that is not enabled is ignored.
    if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    const auto& keywords = GlobalKeywords().Get();
    return keywords.find(keyword) != keywords.end();
}

void Shader::SetGlobalFloat(int id, float value) {
    GlobalFloats().Get()[id] = value;
}

float Shader::GetGlobalFloat(int id) {
    const auto& floats = GlobalFloats().Get();
    const auto it = floats.find(id);
    return it == floats.end() ? 0.0f : it->second;
}

void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    Globals()->vectors[PropertyToID(name)] = value;
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    return GlobalOrEmpty(Globals()->vectors, name);
}

void Shader::SetGlobalColor(std::string_view name, const Color& value) {
    Globals()->colors[PropertyToID(name)] = value;
}

Color Shader::GetGlobalColor(std::string_view name) {
    return GlobalOrEmpty(Globals()->colors, name);
}

void Shader::SetGlobalTexture(std::string_view name, Object* texture) {
    Globals()->textures[PropertyToID(name)] = Ref<Object>(texture);
}

Object* Shader::GetGlobalTexture(std::string_view name) {
    // The pointer is borrowed: the reference it is taken from is a temporary copy that ends with
    // this statement.
    return GlobalOrEmpty(Globals()->textures, name).get();
}

void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
    Globals()->matrices[PropertyToID(name)] = value;
}

Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) {
    return GlobalOrEmpty(Globals()->matrices, name);
}

void Shader::SetGlobalMatrixArray(std::string_view name, std::vector<Matrix4x4> values) {
    Globals()->matrixArrays[PropertyToID(name)] = std::move(values);
}

std::vector<Matrix4x4> Shader::GetGlobalMatrixArray(std::string_view name) {
    return GlobalOrEmpty(Globals()->matrixArrays, name);
}

void Shader::SetGlobalFloatArray(std::string_view name, std::vector<float> values) {
    Globals()->floatArrays[PropertyToID(name)] = std::move(values);
}

std::vector<float> Shader::GetGlobalFloatArray(std::string_view name) {
    return GlobalOrEmpty(Globals()->floatArrays, name);
}

void Shader::SetGlobalVectorArray(std::string_view name, std::vector<Vector4> values) {
    Globals()->vectorArrays[PropertyToID(name)] = std::move(values);
}

std::vector<Vector4> Shader::GetGlobalVectorArray(std::string_view name) {
    return GlobalOrEmpty(Globals()->vectorArrays, name);
}

int Shader::globalMaximumLOD() {
    return Globals()->maximumLOD;
}

void Shader::set_globalMaximumLOD(int lod) {
    Globals()->maximumLOD = lod;
}

int Shader::PropertyToID(std::string_view name) {
    Table& t = GetTable();
    // One lock covers both the search and the insertion, so two threads asking for the same new
    // name cannot give it two ids.
    std::lock_guard lock(t.mutex);
    if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
    // The blank entry at index 0 makes the first name get id 1 and the second id 2. Entries are
    // never removed, so an id stays valid for the life of the process.
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    // Id 0 is the blank entry and is refused along with negative ids and ids past the end. The
    // name is returned by value because a later insertion may move the stored strings.
    if (id <= 0 || id >= static_cast<int>(t.names.size())) return {};
    return t.names[static_cast<size_t>(id)];
}

Shader* Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto* shader = Resources::Load<Shader>("Shaders/" + std::string(name));
    // ReadJson takes no name from the data, so the requested one is recorded here.
    if (shader) shader->shader_name_ = std::string(name);
    return shader;
}

void Shader::ReadJson(const nlohmann::json& data) {
    // Clearing first makes a second read replace the list, and data without "Properties" leaves it
    // empty. An entry that is not a string makes get throw, with the names before it already
    // added.
    property_names_.clear();
    if (!data.is_object() || !data.contains("Properties")) return;
    for (const auto& p : data.at("Properties")) property_names_.push_back(p.get<std::string>());
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Shader)
