#pragma once

#include <string_view>

#include "core/logging/LogType.h"

namespace fox::rt {
class Object;
}

namespace fox::core {

// Where console entries go: the engine's console log in the client, a capture in tests.
// Implementations may be called from worker threads (the logging framework's appender).
class ILogSink {
public:
    virtual ~ILogSink() = default;
    // `tag` is empty for untagged entries; `context` is the scene object the entry belongs to, if any.
    virtual void Write(LogType type, std::string_view tag, std::string_view message, const rt::Object* context) = 0;
    virtual bool IsLogTypeAllowed(LogType) const { return true; }
};

}  // namespace fox::core
