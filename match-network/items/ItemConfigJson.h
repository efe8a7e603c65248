#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "runtime/Json.h"
#include "shared-logic/base/ComplexValue.h"

// The member forms of the item config assets. A member that is absent keeps the field's value; one of
// the wrong form throws (nlohmann::json's type error), which fails the asset.
namespace fox::matchnet::json {

template <class T>
void Read(const nlohmann::json& data, const char* key, T& field) {
    if (data.contains(key)) field = data.at(key).get<T>();
}

// {"BaseValue": b, "MulValue": m, "AddValue": a}, parts absent are 0.
void Read(const nlohmann::json& data, const char* key, std::shared_ptr<shared::ComplexValue>& field);
// A list of keys, each [time, value] or [time, value, in tangent, out tangent].
void Read(const nlohmann::json& data, const char* key, engine::AnimationCurve& field);
void Read(const nlohmann::json& data, const char* key, std::vector<engine::AnimationCurve>& field);
// [x, y], [x, y, z]; a colour [r, g, b] or [r, g, b, a] (alpha 1 when left out).
void Read(const nlohmann::json& data, const char* key, engine::Vector2& field);
void Read(const nlohmann::json& data, const char* key, engine::Vector3& field);
void Read(const nlohmann::json& data, const char* key, engine::Color& field);

}  // namespace fox::matchnet::json
