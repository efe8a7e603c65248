#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace fox::backend {

// Strict readers of one member of a configuration JSON object: a value of the wrong kind or out of
// range raises std::runtime_error naming the member, as the original's JSON reader refused it.
namespace json_fields {

bool ReadBool(const nlohmann::json& value, std::string_view name);
std::int32_t ReadInt(const nlohmann::json& value, std::string_view name);
std::uint32_t ReadUInt(const nlohmann::json& value, std::string_view name);
float ReadFloat(const nlohmann::json& value, std::string_view name);
// A string member; JSON null reads as the empty text.
std::string ReadString(const nlohmann::json& value, std::string_view name);

}  // namespace json_fields
}  // namespace fox::backend
