#include "backend/log/LogMessagesGroup.h"

#include <stdexcept>

#include "runtime/Json.h"

namespace fox::backend {

namespace {

// A group is an object holding an array of flat objects; anything deeper is no group.
constexpr int kMaxDepth = 8;

}  // namespace

std::string LogMessagesGroup::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    nlohmann::ordered_json& list = out["Messages"] = nlohmann::ordered_json::array();
    for (const LogMessage& message : Messages) {
        nlohmann::ordered_json item;
        message.WriteJson(item);
        list.push_back(std::move(item));
    }
    // Texts of the callers may hold invalid UTF-8; they are sent with U+FFFD in its place.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

LogMessagesGroup LogMessagesGroup::FromJson(std::string_view text) {
    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(
            text.begin(), text.end(),
            [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
                if (depth > kMaxDepth) throw std::runtime_error("log messages nested too deeply");
                return true;
            });
    } catch (const nlohmann::ordered_json::exception& e) {
        throw std::runtime_error(std::string("log messages are no JSON: ") + e.what());
    }
    if (!doc.is_object()) throw std::runtime_error("log messages are no JSON object");
    LogMessagesGroup group;
    auto it = doc.find("Messages");
    if (it == doc.end() || it->is_null()) return group;
    if (!it->is_array()) throw std::runtime_error("Messages is no array");
    group.Messages.reserve(it->size());
    for (const nlohmann::ordered_json& item : *it) group.Messages.push_back(LogMessage::ReadJson(item));
    return group;
}

}  // namespace fox::backend
