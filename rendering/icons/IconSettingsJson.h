#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

// The member forms of the icon settings assets: vectors as {"x", "y"[, "z"]}, colours as {"r", "g",
// "b", "a"}. A missing member keeps the value; one of the wrong form throws (nlohmann's type error),
// which fails the asset.
namespace fox::rendering::json {

void Read(const nlohmann::json& data, const char* key, engine::Vector2& value);
void Read(const nlohmann::json& data, const char* key, engine::Vector2Int& value);
void Read(const nlohmann::json& data, const char* key, engine::Vector3& value);
void Read(const nlohmann::json& data, const char* key, engine::Color& value);

}  // namespace fox::rendering::json
