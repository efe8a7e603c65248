/*
 * Converts single JSON values to C++ types without coercion between kinds, raising an error that
 * names the member. The integer readers share ReadInteger, which checks the range before
 * narrowing, and kind mismatches are reported through Wrong.
 */
#include "backend/config/JsonFields.h"

#include <limits>
#include <stdexcept>

#include "runtime/Json.h"

namespace fox::backend::json_fields {

namespace {
[[noreturn]] void Wrong(std::string_view name, const char* expected, const nlohmann::json& value) {
    throw std::runtime_error("Error converting value of '" + std::string(name) + "': expected " + expected +
                             ", got " + value.type_name());
}

// Bounds are compared in 64 bits before the cast to T. For example, 3000000000 passes ReadUInt but
// is out of range for ReadInt, and -1 is the reverse. A fractional type such as 5.0 is refused as
// the wrong kind.
template <class T>
T ReadInteger(const nlohmann::json& value, std::string_view name, const char* what) {
    // Must come first, because is_number_integer() is also true for unsigned values:
    // 18446744073709551615 read as int64 would become -1 and pass as an int32.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
            v <= static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            return static_cast<T>(v);
    } else {
        Wrong(name, what, value);
    }
    throw std::runtime_error("Value of '" + std::string(name) + "' is out of range: " + value.dump());
}
}  // namespace

bool ReadBool(const nlohmann::json& value, std::string_view name) {
    if (!value.is_boolean()) Wrong(name, "a boolean", value);
    return value.get<bool>();
}

std::int32_t ReadInt(const nlohmann::json& value, std::string_view name) {
    return ReadInteger<std::int32_t>(value, name, "an integer");
}

std::uint32_t ReadUInt(const nlohmann::json& value, std::string_view name) {
    return ReadInteger<std::uint32_t>(value, name, "an unsigned integer");
}

// Integers are accepted too, so 2 reads as 2.0.
float ReadFloat(const nlohmann::json& value, std::string_view name) {
    if (!value.is_number()) Wrong(name, "a number", value);
    return value.get<float>();
}

std::string ReadString(const nlohmann::json& value, std::string_view name) {
    if (value.is_null()) return {};
    if (!value.is_string()) Wrong(name, "a string", value);
    return value.get<std::string>();
}

}  // namespace fox::backend::json_fields
