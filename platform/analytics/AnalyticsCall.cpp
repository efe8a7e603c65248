/*
 * Turns lists of analytics calls into a JSON body and back. Encoding accepts whatever it is given,
 * while decoding treats the body as untrusted and checks shape and limits before it copies each
 * part. Decoding is all or nothing: the first bad call throws and no partial list is returned.
 */
#include "platform/analytics/AnalyticsCall.h"

#include <stdexcept>

#include "platform/codec/JsonReader.h"
#include "runtime/Json.h"

namespace fox::platform::analytics {

// The search stops at the first match. With a null "a" followed by "a" = "1" the result is none,
// and HasKey is what tells a null value from an absent key.
std::optional<std::string> AnalyticsCall::Parameter(std::string_view key) const {
    for (const auto& [name, value] : Parameters)
        if (name == key) return value;
    return std::nullopt;
}

bool AnalyticsCall::HasKey(std::string_view key) const {
    for (const auto& parameter : Parameters)
        if (parameter.first == key) return true;
    return false;
}

std::string EncodeCalls(std::span<const AnalyticsCall> calls) {
    // Made an array up front so that an empty input encodes as []; a default JSON value would stay
    // null, which DecodeCalls refuses.
    nlohmann::json list = nlohmann::json::array();
    for (const AnalyticsCall& call : calls) {
        nlohmann::json parameters = nlohmann::json::array();
        for (const auto& [key, value] : call.Parameters)
            parameters.push_back({key, value ? nlohmann::json(*value) : nlohmann::json(nullptr)});
        list.push_back({{"service", call.Service},
                        {"kind", call.Kind},
                        {"name", call.Name},
                        {"parameters", std::move(parameters)}});
    }
    // The default error handler would throw on invalid UTF-8; this one writes the replacement
    // character in its place.
    return nlohmann::json{{"calls", std::move(list)}}.dump(-1, ' ', false,
                                                           nlohmann::json::error_handler_t::replace);
}

namespace {

// The result refers into `value`, so it is valid only while the parsed document lives. Size is
// counted in bytes and the limit itself is allowed: by default 4096 bytes pass and 4097 throw.
const std::string& BoundedText(const nlohmann::json& value, const CallLimits& limits, const char* what) {
    if (!value.is_string()) throw std::invalid_argument(std::string(what) + " is no text");
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > limits.maxTextBytes) throw std::invalid_argument(std::string(what) + " is too long");
    return text;
}

}  // namespace

std::vector<AnalyticsCall> DecodeCalls(std::string_view body, const CallLimits& limits) {
    nlohmann::json doc;
    try {
        doc = ParseUntrustedJson(body, {}, 6);
    } catch (const JsonReadException& e) {
        // Rethrown so that callers have a single exception type to handle for bad bodies.
        throw std::invalid_argument(e.what());
    }
    // The order matters: indexing a non-object throws the library's own error, and indexing a
    // missing key of this mutable document would insert it.
    if (!doc.is_object() || !doc.contains("calls") || !doc["calls"].is_array())
        throw std::invalid_argument("no list of calls");
    const nlohmann::json& list = doc["calls"];
    if (list.size() > limits.maxCalls) throw std::invalid_argument("too many calls");
    std::vector<AnalyticsCall> out;
    out.reserve(list.size());
    for (const nlohmann::json& item : list) {
        if (!item.is_object()) throw std::invalid_argument("a call is no object");
        AnalyticsCall call;
        // Presence is checked first because indexing a const object with a missing key is
        // undefined. Extra fields are ignored.
        for (const char* field : {"service", "kind", "name", "parameters"})
            if (!item.contains(field)) throw std::invalid_argument(std::string("a call lacks ") + field);
        call.Service = BoundedText(item["service"], limits, "service");
        call.Kind = BoundedText(item["kind"], limits, "kind");
        call.Name = BoundedText(item["name"], limits, "name");
        const nlohmann::json& parameters = item["parameters"];
        if (!parameters.is_array() || parameters.size() > limits.maxParameters)
            throw std::invalid_argument("bad parameters");
        for (const nlohmann::json& pair : parameters) {
            if (!pair.is_array() || pair.size() != 2) throw std::invalid_argument("a parameter is no pair");
            // Null stays an empty optional, distinct from a present but empty text.
            std::optional<std::string> value;
            if (!pair[1].is_null()) value = BoundedText(pair[1], limits, "value");
            call.Parameters.emplace_back(BoundedText(pair[0], limits, "key"), std::move(value));
        }
        out.push_back(std::move(call));
    }
    return out;
}

}  // namespace fox::platform::analytics
