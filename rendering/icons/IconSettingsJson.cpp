/*
 * Fills vector and colour settings from a JSON object, each from one named member, and leaves the
 * caller's value alone when that member is absent. The four overloads share one lookup and take
 * each component's current value as its default.
 */
#include "rendering/icons/IconSettingsJson.h"

#include "runtime/Json.h"

namespace fox::rendering::json {

namespace {
const nlohmann::json* Member(const nlohmann::json& data, const char* key) {
    const auto it = data.find(key);
    return it == data.end() ? nullptr : &*it;
}
}  // namespace

// A partly given vector merges with what is there: {"x": 3} read over (1, 2) gives (3, 2).
void Read(const nlohmann::json& data, const char* key, engine::Vector2& value) {
    if (const auto* v = Member(data, key)) value = {v->value("x", value.x), v->value("y", value.y)};
}

void Read(const nlohmann::json& data, const char* key, engine::Vector2Int& value) {
    if (const auto* v = Member(data, key)) value = {v->value("x", value.x), v->value("y", value.y)};
}

void Read(const nlohmann::json& data, const char* key, engine::Vector3& value) {
    if (const auto* v = Member(data, key))
        value = {v->value("x", value.x), v->value("y", value.y), v->value("z", value.z)};
}

void Read(const nlohmann::json& data, const char* key, engine::Color& value) {
    if (const auto* v = Member(data, key))
        value = {v->value("r", value.r), v->value("g", value.g), v->value("b", value.b),
                 v->value("a", value.a)};
}

}  // namespace fox::rendering::json
