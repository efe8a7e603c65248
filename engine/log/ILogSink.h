#pragma once

#include <string_view>

#include "engine/log/LogEntry.h"

namespace fox::rt {
class Object;
}

namespace fox::engine {

// Where console entries go: the app's output and a test's capture behind the engine's console, and
// the console the system's log layer writes to (the engine's console in the client, a capture in
// tests). Writers hand an entry over in parts; the console hands its sinks the entry it stamped. A
// sink of the log layer may be called from worker threads (the logging framework's appender).
class ILogSink {
public:
    virtual ~ILogSink() = default;
    // `tag` is empty for untagged entries; `context` is the object the entry belongs to, if any.
    virtual void Write(LogType type, std::string_view tag, std::string_view message,
                       const rt::Object* context) = 0;
    // An entry of the engine's console, with its stack text, object id and frame; a sink that needs
    // no more than the parts leaves it to Write.
    virtual void WriteEntry(const LogEntry& entry) { Write(entry.type, entry.tag, entry.message, nullptr); }
    virtual bool IsLogTypeAllowed(LogType) const { return true; }
};

}  // namespace fox::engine
