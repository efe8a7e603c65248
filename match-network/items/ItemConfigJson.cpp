/*
 * Turns single JSON members into config fields, one overload per field type. Each overload first
 * tests for the key and returns with the field untouched when it is absent, which is how defaults
 * set in the records survive.
 */
#include "match-network/items/ItemConfigJson.h"
#include "core/settings/TuningFields.h"

#include <stdexcept>

namespace fox::matchnet::json {

void Read(const nlohmann::json& data, const char* key, std::shared_ptr<shared::ComplexValue>& field) {
    if (!data.contains(key)) return;
    const auto& value = data.at(key);
    // An explicit null differs from an absent key: it clears a value the field already had.
    if (value.is_null()) {
        field = nullptr;
        return;
    }
    // For example {"BaseValue": 5} gives base 5, multiplier 0 and addend 0; the multiplier does
    // not default to 1.
    auto part = [&](const char* name) { return value.contains(name) ? value.at(name).get<float>() : 0.0f; };
    field = std::make_shared<shared::ComplexValue>(part("BaseValue"), part("MulValue"), part("AddValue"));
}

void Read(const nlohmann::json& data, const char* key, engine::AnimationCurve& field) {
    if (data.contains(key)) field = core::CurveOf(data.at(key));
}

void Read(const nlohmann::json& data, const char* key, std::vector<engine::AnimationCurve>& field) {
    if (!data.contains(key)) return;
    // The asset's list replaces the old curves and is not appended to them; an empty list leaves
    // the field empty.
    field.clear();
    for (const auto& curve : data.at(key)) field.push_back(core::CurveOf(curve));
}

void Read(const nlohmann::json& data, const char* key, engine::Vector2& field) {
    if (!data.contains(key)) return;
    const nlohmann::json& v = data.at(key);
    // A list that is too short throws out of at(); elements past the second are ignored.
    field = engine::Vector2(v.at(0).get<float>(), v.at(1).get<float>());
}

void Read(const nlohmann::json& data, const char* key, engine::Vector3& field) {
    if (!data.contains(key)) return;
    const nlohmann::json& v = data.at(key);
    field = engine::Vector3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
}

void Read(const nlohmann::json& data, const char* key, engine::Color& field) {
    if (!data.contains(key)) return;
    const nlohmann::json& v = data.at(key);
    field = engine::Color(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>(),
                          v.size() > 3 ? v.at(3).get<float>() : 1.0f);
}

}  // namespace fox::matchnet::json
