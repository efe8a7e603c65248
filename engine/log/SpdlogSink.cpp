/*
 * Forwards console entries to an spdlog logger. The call that takes separate parts folds the tag
 * into the message and joins the entry path, so levels are mapped in one place.
 */
#include "engine/log/SpdlogSink.h"

#include <spdlog/spdlog.h>

namespace fox::engine {

SpdlogSink::SpdlogSink(std::shared_ptr<spdlog::logger> logger) : logger_(std::move(logger)) {}

void SpdlogSink::Write(LogType type, std::string_view tag, std::string_view message, const rt::Object*) {
    LogEntry entry;
    entry.type = type;
    if (!tag.empty()) entry.message.append(tag).append(": ");
    entry.message.append(message);
    WriteEntry(entry);
}

void SpdlogSink::WriteEntry(const LogEntry& entry) {
    // The default logger is looked up on each write, so replacing it later takes effect here.
    spdlog::logger* logger = logger_ ? logger_.get() : spdlog::default_logger_raw();
    if (!logger) return;
    spdlog::level::level_enum level = spdlog::level::info;
    switch (entry.type) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception: level = spdlog::level::err; break;
        case LogType::Warning: level = spdlog::level::warn; break;
        case LogType::Log: level = spdlog::level::info; break;
    }
    if (entry.stackTrace.empty()) {
        // The text is an argument, not the format string, so braces in a message print as they
        // are.
        logger->log(level, "{}", entry.message);
    } else {
        logger->log(level, "{}\n{}", entry.message, entry.stackTrace);
    }
}

}  // namespace fox::engine
