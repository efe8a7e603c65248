#pragma once

#include <exception>
#include <memory>
#include <string_view>

#include "core/logging/ILogEnvironment.h"
#include "engine/log/ILogSink.h"

namespace fox::core {

// The log layer writes the engine console's kinds of entry to its sinks.
using engine::ILogSink;
using engine::LogType;

// The process-wide console the system's code writes to, as the engine's static console is. Until the
// bridge to an engine's console is installed (EngineLogBridge), entries go to standard error and the
// frame counter reads 0.
class ConsoleLog {
public:
    static std::shared_ptr<ILogSink> Sink();
    // Null restores the default sink.
    static void SetSink(std::shared_ptr<ILogSink> sink);

    static std::shared_ptr<ILogEnvironment> Environment();
    // Null restores the default environment.
    static void SetEnvironment(std::shared_ptr<ILogEnvironment> environment);

    static void Write(LogType type, std::string_view message, const rt::Object* context = nullptr) {
        Sink()->Write(type, {}, message, context);
    }
    static void Log(std::string_view message, const rt::Object* context = nullptr) {
        Write(LogType::Log, message, context);
    }
    static void LogWarning(std::string_view message, const rt::Object* context = nullptr) {
        Write(LogType::Warning, message, context);
    }
    static void LogError(std::string_view message, const rt::Object* context = nullptr) {
        Write(LogType::Error, message, context);
    }
    // An exception entry "Type: what", as the engine's console writes a thrown error.
    static void LogException(const std::exception& error, const rt::Object* context = nullptr);
};

}  // namespace fox::core
