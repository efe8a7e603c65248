/*
 * Forwards the file storage's messages to two destinations: plain lines go to the engine's debug
 * console, tagged lines go to the back-end log with tag and text passed on unchanged. It keeps no
 * state between calls.
 */
#include "backend/save/FileSystemStorage/ConsoleLog.h"

#include "backend/log/ServerLogSink.h"
#include "engine/log/Debug.h"

namespace fox::backend::SaveSystem::FileSystemStorage {

void ConsoleLog::LogWarning(std::string_view message) { engine::Debug::LogWarning(message); }
void ConsoleLog::LogError(std::string_view message) { engine::Debug::LogError(message); }
void ConsoleLog::Log(std::string_view message) { engine::Debug::Log(message); }
void ConsoleLog::ServerLogError(std::string_view tag, std::string_view message) {
    ServerLogSink::LogError(tag, message);
}
void ConsoleLog::ServerLogInfo(std::string_view tag, std::string_view message) {
    ServerLogSink::LogInfo(tag, message);
}

}  // namespace fox::backend::SaveSystem::FileSystemStorage
