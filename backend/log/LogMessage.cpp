/*
 * Converts a log message to and from a JSON object. Writing emits a fixed set of members. Reading
 * goes through small helpers that separate an absent member, which leaves the field as it was,
 * from one of the wrong kind, which throws and so rejects the whole message.
 */
#include "backend/log/LogMessage.h"

#include <limits>
#include <stdexcept>

#include "runtime/Json.h"

namespace fox::backend {

namespace {

using Json = nlohmann::ordered_json;

// Treats a JSON null like a missing member, and gives a pointer into `in`, valid only while that
// object stands unchanged.
const Json* Member(const Json& in, const char* name) {
    auto it = in.find(name);
    return it == in.end() || it->is_null() ? nullptr : &*it;
}

void ReadString(const Json& in, const char* name, std::string& out) {
    const Json* value = Member(in, name);
    if (!value) return;
    if (!value->is_string()) throw std::runtime_error(std::string(name) + " is no string");
    out = value->get<std::string>();
}

// The parser stores non-negative integers as unsigned and negative ones as signed, so each kind
// gets its own range test. Read as signed, 18446744073709551615 would turn into -1 and pass as
// valid. A fraction such as 1.0 is neither kind and throws.
std::int32_t ReadInt(const Json& in, const char* name, std::int32_t fallback) {
    const Json* value = Member(in, name);
    if (!value) return fallback;
    if (value->is_number_unsigned()) {
        const auto n = value->get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return static_cast<std::int32_t>(n);
    } else if (value->is_number_integer()) {
        const auto n = value->get<std::int64_t>();
        if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(n);
    }
    throw std::runtime_error(std::string(name) + " is no 32-bit integer");
}

}  // namespace

// An ordered_json keeps insertion order, so the order of these assignments is the order on the
// wire.
void LogMessage::WriteJson(Json& out) const {
    out = Json::object();
    out["Time"] = Time.ToString("o");
    out["Message"] = Message;
    out["Tag"] = Tag;
    out["Type"] = static_cast<std::int32_t>(Type);
    out["PlayerId"] = PlayerId.ToString();
    out["PlayerIdString"] = PlayerIdString;
    out["Game"] = Game;
    out["BuildVersion"] = BuildVersion;
    out["Platform"] = static_cast<std::int32_t>(Platform);
}

LogMessage LogMessage::ReadJson(const Json& in) {
    if (!in.is_object()) throw std::runtime_error("a log message is no JSON object");
    LogMessage message;
    std::string text;
    ReadString(in, "Time", text);
    if (!text.empty()) {
        auto time = rt::DateTime::TryParse(text);
        if (!time) throw std::runtime_error("Time is no date: " + text);
        message.Time = *time;
    }
    ReadString(in, "Message", message.Message);
    ReadString(in, "Tag", message.Tag);
    message.Type = static_cast<LogLevel>(ReadInt(in, "Type", static_cast<std::int32_t>(message.Type)));
    // ReadString leaves its target alone when the member is missing; without the clear, the Time
    // text would be parsed as a GUID.
    text.clear();
    ReadString(in, "PlayerId", text);
    if (!text.empty()) {
        auto id = rt::Guid::TryParse(text);
        if (!id) throw std::runtime_error("PlayerId is no GUID: " + text);
        message.PlayerId = *id;
    }
    ReadString(in, "PlayerIdString", message.PlayerIdString);
    ReadString(in, "Game", message.Game);
    ReadString(in, "BuildVersion", message.BuildVersion);
    message.Platform =
        static_cast<backend::Platform>(ReadInt(in, "Platform", static_cast<std::int32_t>(message.Platform)));
    return message;
}

}  // namespace fox::backend
