#pragma once

#include <exception>
#include <string_view>

#include "engine/log/LogType.h"

namespace fox::engine {

class LogConsole;
class Object;

// The console facade engine code writes to; it reaches the current engine's console. Without an
// engine (static start-up, tools) lines go straight to spdlog's default logger. The system's code
// above the engine writes to its own log layer instead, which the client bridges to this console.
class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& error, const Object* context = nullptr);
    static void LogException(const std::exception_ptr& error, const Object* context = nullptr);
    // Logs an assertion entry when the condition is false.
    static void Assert(bool condition, std::string_view message = "Assertion failed",
                       const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    // The current engine's console, or null when there is none.
    static LogConsole* console();
    static bool IsLogTypeAllowed(LogType type);
};

}  // namespace fox::engine
