#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "backend/log/LogLevel.h"
#include "backend/log/Platform.h"
#include "runtime/DateTime.h"
#include "runtime/Guid.h"

namespace fox::backend {

// One message for the log server. On the wire a JSON object of these members in this order.
struct LogMessage {
    rt::DateTime Time;
    std::string Message;  // "<number> <text>"
    std::string Tag;
    LogLevel Type = LogLevel::Log;
    rt::Guid PlayerId;
    std::string PlayerIdString;
    std::string Game;
    std::string BuildVersion;
    backend::Platform Platform = backend::Platform::Other;

    void WriteJson(nlohmann::ordered_json& out) const;
    // A missing member keeps its default; a member of the wrong kind throws std::runtime_error.
    static LogMessage ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace fox::backend
