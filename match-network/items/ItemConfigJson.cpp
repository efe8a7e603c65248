#include "match-network/items/ItemConfigJson.h"

#include <stdexcept>

namespace fox::matchnet::json {

void Read(const nlohmann::json& data, const char* key, std::shared_ptr<shared::ComplexValue>& field) {
    if (!data.contains(key)) return;
    const auto& value = data.at(key);
    if (value.is_null()) {
        field = nullptr;
        return;
    }
    auto part = [&](const char* name) { return value.contains(name) ? value.at(name).get<float>() : 0.0f; };
    field = std::make_shared<shared::ComplexValue>(part("BaseValue"), part("MulValue"), part("AddValue"));
}

engine::AnimationCurve CurveOf(const nlohmann::json& keys) {
    if (!keys.is_array()) throw std::invalid_argument("a curve is a list of keys");
    std::vector<engine::Keyframe> frames;
    for (const auto& key : keys) {
        const auto k = key.get<std::vector<float>>();
        if (k.size() == 2)
            frames.emplace_back(k[0], k[1]);
        else if (k.size() == 4)
            frames.emplace_back(k[0], k[1], k[2], k[3]);
        else
            throw std::invalid_argument("a curve key is [time, value] or [time, value, in, out]");
    }
    return engine::AnimationCurve(std::move(frames));
}

void Read(const nlohmann::json& data, const char* key, engine::AnimationCurve& field) {
    if (data.contains(key)) field = CurveOf(data.at(key));
}

void Read(const nlohmann::json& data, const char* key, std::vector<engine::AnimationCurve>& field) {
    if (!data.contains(key)) return;
    field.clear();
    for (const auto& curve : data.at(key)) field.push_back(CurveOf(curve));
}

}  // namespace fox::matchnet::json
