#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Json.h"

namespace fox::shared::pagejson {

// Pages come from the network: these bound what one page may be.
inline constexpr size_t kMaxPageBytes = 32u << 20;
inline constexpr int kMaxDepth = 32;

// Parses one JSON text within the bounds above; PageJsonException with the parser's reason otherwise.
nlohmann::json ParseBounded(std::string_view text);

// The writer of the page form, which is the JSON text of the original's JSON library with default
// settings: compact, "null" for null, strings escaped as that library does (control characters,
// quote, backslash, U+0085, U+2028, U+2029; other characters as they are), integers in decimal,
// floats in the round-trip form with ".0" added when it has no point or exponent (1.0, 0.5, 1E-05),
// NaN and infinities as the strings "NaN", "Infinity", "-Infinity".
void AppendString(std::string& out, std::string_view utf8);
void AppendFloat(std::string& out, float value);
void AppendInt(std::string& out, int64_t value);
inline void AppendBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}
inline void AppendNull(std::string& out) {
    out += "null";
}

// The page hash: MD5 of the text's ASCII bytes (every other character becomes '?'), as 32 lower-case
// hexadecimal digits.
std::string PageHash(std::string_view pageJson);

// Readers of one cell value, lenient as the page converters were (spreadsheet cells often arrive as
// texts). Each throws PageJsonException naming what it expected.
int64_t ReadInteger(const nlohmann::json& j, int64_t min, int64_t max);
float ReadFloat(const nlohmann::json& j);
bool ReadBool(const nlohmann::json& j);
// The text of a string, number or boolean token ("5", "1.5", "True"); a null token gives "".
std::string ReadText(const nlohmann::json& j);
// An array token, or a string holding a JSON array; anything else fails.
nlohmann::json ReadArrayToken(const nlohmann::json& j);

// "a JSON string" for messages.
const char* TokenKind(const nlohmann::json& j);

}  // namespace fox::shared::pagejson
