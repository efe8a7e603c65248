#pragma once

#include <string>

#include "engine/log/LogType.h"

namespace fox::engine {

// One console line as sinks and listeners see it.
struct LogEntry {
    LogType type = LogType::Log;
    std::string message;        // the condition text
    std::string stackTrace;     // where it came from, when known (callback and component for exceptions)
    int contextInstanceId = 0;  // the engine object the line is about, 0 for none
    int frame = 0;
    std::string tag;  // the writer's tag, empty for none; the console's own lines carry it in the message
};

}  // namespace fox::engine
