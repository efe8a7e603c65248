#pragma once

#include <memory>

#include "engine/log/ILogSink.h"

namespace spdlog {
class logger;
}

namespace fox::engine {

// Writes console lines to an spdlog logger (the default one when none is given): errors,
// assertions and exceptions at error level, warnings at warn, plain lines at info.
class SpdlogSink : public ILogSink {
public:
    explicit SpdlogSink(std::shared_ptr<spdlog::logger> logger = nullptr);
    void Write(LogType type, std::string_view tag, std::string_view message,
               const rt::Object* context) override;
    void WriteEntry(const LogEntry& entry) override;

private:
    std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace fox::engine
