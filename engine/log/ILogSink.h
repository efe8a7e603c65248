#pragma once

#include "engine/log/LogEntry.h"

namespace fox::engine {

// Where console lines go besides the message event: the app's spdlog output, a test's capture.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

}  // namespace fox::engine
