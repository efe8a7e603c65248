/*
 * Maps LogError and LogWarning to ConsoleLog entries of the same severity, while Log has an empty
 * body and discards its text.
 */
#include "core/logging/UnityLogger.h"

#include "core/logging/ConsoleLog.h"

namespace fox::core {

void UnityLogger::Log(std::string_view) {}

void UnityLogger::LogError(std::string_view message) {
    ConsoleLog::Write(LogType::Error, message);
}

void UnityLogger::LogWarning(std::string_view message) {
    ConsoleLog::Write(LogType::Warning, message);
}

}  // namespace fox::core

FOX_TYPE(fox::core::UnityLogger)
