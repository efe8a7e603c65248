/*
 * Turns the developer list's JSON answer into rows of plain text. Read checks the shape and size
 * of the body while DevModeValueText converts the single values. A failed check in either one
 * throws out of Read, so the caller gets a complete table or none at all.
 */
#include "devtools/console/DevModeConfigs.h"

#include <stdexcept>

#include "platform/codec/JsonReader.h"
#include "runtime/Format.h"
#include "runtime/Json.h"

namespace fox::devtools {
namespace {

// Booleans become "True" or "False"; a null, list or object inside a row throws. The limit counts
// the bytes of the finished text: 256 pass, 257 throw.
std::string DevModeValueText(const nlohmann::json& value) {
    std::string text;
    if (value.is_string())
        text = value.get<std::string>();
    else if (value.is_number_integer())
        text = std::to_string(value.get<std::int64_t>());
    else if (value.is_number_unsigned())
        text = std::to_string(value.get<std::uint64_t>());
    else if (value.is_number_float())
        text = rt::Format("{0}", value.get<double>());
    else if (value.is_boolean())
        text = value.get<bool>() ? "True" : "False";
    else
        throw std::runtime_error("a value is neither a string nor a number");
    if (text.size() > DevModeConfigs::kMaxValueChars) throw std::runtime_error("a value is too long");
    return text;
}

}  // namespace

std::shared_ptr<DevModeConfigs> DevModeConfigs::Read(std::string_view body) {
    const nlohmann::json data = platform::ParseUntrustedJson(body);
    auto configs = std::make_shared<DevModeConfigs>();
    if (data.is_null()) return configs;
    if (!data.is_array()) throw std::runtime_error("the answer is not a list of rows");
    if (data.size() > kMaxRows) throw std::runtime_error("too many rows");
    // An empty list still sets DataArray, to zero rows, which keeps it distinct from the JSON null
    // handled above.
    auto& rows = configs->DataArray.emplace();
    for (const nlohmann::json& row : data) {
        if (!row.is_array()) throw std::runtime_error("a row is not a list");
        if (row.size() > kMaxValues) throw std::runtime_error("a row is too long");
        auto& values = rows.emplace_back();
        for (const nlohmann::json& value : row) values.push_back(DevModeValueText(value));
    }
    return configs;
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::DevModeConfigs)
