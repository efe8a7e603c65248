#pragma once

#include <exception>
#include <string_view>

#include "engine/log/LogType.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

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

    // A line for development views, kept in the current engine's `DebugLines` for `duration` seconds
    // of game time (0: this frame); nothing without an engine.
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white,
                         float duration = 0, bool depthTest = true);
    // The line from `start` to `start + direction`.
    static void DrawRay(const Vector3& start, const Vector3& direction, const Color& color = Color::white,
                        float duration = 0, bool depthTest = true);

    // The current engine's console, or null when there is none.
    static LogConsole* console();
    static bool IsLogTypeAllowed(LogType type);
};

}  // namespace fox::engine
