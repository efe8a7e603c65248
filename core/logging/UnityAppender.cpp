#include "core/logging/UnityAppender.h"

#include <string_view>

#include "core/logging/ConsoleLog.h"

namespace fox::core {

void UnityAppender::sink_it_(const spdlog::details::log_msg& msg) {
    spdlog::memory_buf_t rendered;
    formatter_->format(msg, rendered);
    std::string_view text(rendered.data(), rendered.size());
    // The layout ends each event with a line break; a console entry is already a line.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    LogType type = msg.level >= spdlog::level::err    ? LogType::Error
                   : msg.level >= spdlog::level::warn ? LogType::Warning
                                                      : LogType::Log;
    ConsoleLog::Write(type, text);
}

}  // namespace fox::core
