#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "engine/resources/Resources.h"
#include "runtime/ClientLocal.h"

namespace fox::engine {

namespace {
struct Table {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names{""};  // ids start at 1
};
Table& GetTable() {
    static Table* table = new Table();  // ids may be asked for during static destruction
    return *table;
}
rt::ClientLocal<std::map<int, float>>& GlobalFloats() {
    static rt::ClientLocal<std::map<int, float>> floats;
    return floats;
}
rt::ClientLocal<std::set<std::string, std::less<>>>& GlobalKeywords() {
    static rt::ClientLocal<std::set<std::string, std::less<>>> keywords;
    return keywords;
}
}  // namespace

void Shader::EnableKeyword(std::string_view keyword) {
    GlobalKeywords()->emplace(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = GlobalKeywords().Get();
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

int Shader::PropertyToID(std::string_view name) {
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    if (id <= 0 || id >= static_cast<int>(t.names.size())) return {};
    return t.names[static_cast<size_t>(id)];
}

Shader* Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto* shader = Resources::Load<Shader>("Shaders/" + std::string(name));
    if (shader) shader->shader_name_ = std::string(name);
    return shader;
}

void Shader::ReadJson(const nlohmann::json& data) {
    property_names_.clear();
    if (!data.is_object() || !data.contains("Properties")) return;
    for (const auto& p : data.at("Properties")) property_names_.push_back(p.get<std::string>());
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Shader)
