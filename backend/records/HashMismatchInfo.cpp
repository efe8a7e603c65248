/*
 * Converts a hash mismatch report to and from JSON text, passing each member through a helper that
 * maps null both ways.
 */
#include "backend/records/HashMismatchInfo.h"

#include <stdexcept>

#include "platform/codec/JsonReader.h"
#include "runtime/Json.h"

namespace fox::S {
namespace {

nlohmann::ordered_json ToValue(const rt::Nullable<std::string>& text) {
    return text.IsNull() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(*text);
}

// A missing member and an explicit null both give null; the number 42 becomes "42" and true
// becomes "true", while an array or object throws.
rt::Nullable<std::string> FromValue(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    // Strings must be taken before the primitive case, because dump() would return them with
    // quotes and escapes.
    if (it->is_string()) return it->get<std::string>();
    if (it->is_primitive()) return it->dump();  // a number or boolean read as its text
    throw std::invalid_argument(std::string("HashMismatchInfo: member \"") + name + "\" is not a string");
}

}  // namespace

std::string HashMismatchInfo::ToJson() const {
    // The ordered type keeps insertion order; the default json type would sort Client before
    // Commands.
    nlohmann::ordered_json json;
    json["Commands"] = ToValue(Commands);
    json["Client"] = ToValue(Client);
    json["Server"] = ToValue(Server);
    return json.dump();
}

HashMismatchInfo HashMismatchInfo::FromJson(std::string_view text) {
    nlohmann::json json;
    try {
        json = platform::ParseUntrustedJson(text);  // the text comes with a reply
    } catch (const platform::JsonReadException& e) {
        throw std::invalid_argument(std::string("HashMismatchInfo: ") + e.what());
    }
    // Valid JSON such as [1] parses, and find() on it would simply miss, giving an all-null result
    // without this check.
    if (!json.is_object()) throw std::invalid_argument("HashMismatchInfo: not a JSON object");
    HashMismatchInfo info;
    info.Commands = FromValue(json, "Commands");
    info.Client = FromValue(json, "Client");
    info.Server = FromValue(json, "Server");
    return info;
}

}  // namespace fox::S

FOX_TYPE(fox::S::HashMismatchInfo)
