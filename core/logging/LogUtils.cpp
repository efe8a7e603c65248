/*
 * Prefixes a message with the frame counter: at frame 42, "ready" is written as "42 >> ready".
 */
#include "core/logging/LogUtils.h"

#include <string>

#include "core/logging/ConsoleLog.h"

namespace fox::core {

void LogUtils::FrameLog(std::string_view message) {
    std::string line = std::to_string(ConsoleLog::Environment()->FrameCount());
    line.append(" >> ").append(message);
    ConsoleLog::Write(LogType::Log, line);
}

}  // namespace fox::core
