/*
 * Binds a tag to the console sink that is current at construction and passes entries straight to
 * it. The Log overloads and the context-free LogFormat end in the tagged write, while LogFormat
 * with a context and LogException send an empty tag.
 */
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/logging/CompositeFormat.h"
#include "core/logging/ConsoleLog.h"
#include "runtime/Type.h"

namespace fox::core {

// Console entries tagged with a class's full name (or a given tag).
template <class T>
class TypedLogger {
public:
    TypedLogger() : TypedLogger(rt::TypeOf<T>().FullName()) {}
    // The sink is held from here on: a later ConsoleLog::SetSink doesn't reach this logger, so one
    // made before a ScopedCaptureLog keeps writing to the earlier sink.
    explicit TypedLogger(std::string tag) : _tag(std::move(tag)), _logger(ConsoleLog::Sink()) {}

    const std::string& Tag() const { return _tag; }

    void Log(std::string_view message) { Log(LogType::Log, message); }
    void Log(LogType type, std::string_view message, const rt::Object* context = nullptr) {
        _logger->Write(type, _tag, message, context);
    }
    void LogWarning(std::string_view message) { Log(LogType::Warning, message); }
    void LogError(std::string_view message) { Log(LogType::Error, message); }

    template <class... Args>
    void LogFormat(LogType type, std::string_view format, const Args&... args) {
        Log(type, CompositeFormat::Apply(format, args...));
    }
    // With a context the entry is untagged.
    template <class... Args>
    void LogFormat(LogType type, const rt::Object* context, std::string_view format, const Args&... args) {
        _logger->Write(type, {}, CompositeFormat::Apply(format, args...), context);
    }

    void LogException(const std::exception& error, const rt::Object* context = nullptr) {
        _logger->Write(LogType::Exception, {}, error.what(), context);
    }

    // Only reports the sink's answer; the write methods above don't check it.
    bool IsLogTypeAllowed(LogType type) const { return _logger->IsLogTypeAllowed(type); }

private:
    std::string _tag;
    std::shared_ptr<ILogSink> _logger;
};

}  // namespace fox::core
