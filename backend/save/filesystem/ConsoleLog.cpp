/*
 * Splits the file storage's messages by kind: plain lines go through the core console log, tagged
 * ones to the back-end log together with their tag. Each call is forwarded at once and nothing is
 * buffered here.
 */
#include "backend/save/filesystem/ConsoleLog.h"

#include "backend/log/ServerLogSink.h"
#include "core/logging/ConsoleLog.h"

namespace fox::backend {

void ConsoleLog::LogWarning(std::string_view message) {
    core::ConsoleLog::LogWarning(message);
}
void ConsoleLog::LogError(std::string_view message) {
    core::ConsoleLog::LogError(message);
}
void ConsoleLog::Log(std::string_view message) {
    core::ConsoleLog::Log(message);
}
void ConsoleLog::ServerLogError(std::string_view tag, std::string_view message) {
    ServerLogSink::LogError(tag, message);
}
void ConsoleLog::ServerLogInfo(std::string_view tag, std::string_view message) {
    ServerLogSink::LogInfo(tag, message);
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::ConsoleLog)
