#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/ILogSink.h"
#include "engine/log/LogType.h"
#include "runtime/Event.h"

namespace fox::engine {

class Object;

// The engine's console: every diagnostic line of the client ends here. Lines go to the sinks and
// then to `logMessageReceived` (text, stack text, kind), which listeners such as the server-log
// error counter subscribe to.
class LogConsole {
public:
    rt::Event<const std::string&, const std::string&, LogType> logMessageReceived;

    void AddSink(std::shared_ptr<ILogSink> sink);
    void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    void ClearSinks() { sinks_.clear(); }

    bool logEnabled() const { return enabled_; }
    void set_logEnabled(bool v) { enabled_ = v; }
    LogType filterLogType() const { return filter_; }
    void set_filterLogType(LogType t) { filter_ = t; }
    // Exceptions always pass the filter; other kinds pass up to the filter's value.
    bool IsLogTypeAllowed(LogType type) const;

    void Log(LogType type, std::string_view message, const Object* context = nullptr,
             std::string_view stackTrace = {});
    // Tagged entry, rendered "tag: message".
    void Log(LogType type, std::string_view tag, std::string_view message, const Object* context);
    // Exception entry "Type: what"; `where` names the callback that threw, for the stack text.
    void LogException(const std::exception_ptr& error, const Object* context = nullptr,
                      std::string_view where = {});
    void LogException(const std::exception& error, const Object* context = nullptr,
                      std::string_view where = {});

    // The frame number stamped on entries.
    void set_frame_source(const int* frame) { frame_ = frame; }

private:
    std::vector<std::shared_ptr<ILogSink>> sinks_;
    bool enabled_ = true;
    LogType filter_ = LogType::Log;
    const int* frame_ = nullptr;
    int depth_ = 0;
};

}  // namespace fox::engine
