#include "engine/log/LogConsole.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Object.h"
#include "runtime/Type.h"

namespace fox::engine {

void LogConsole::AddSink(std::shared_ptr<ILogSink> sink) {
    if (sink) sinks_.push_back(std::move(sink));
}

void LogConsole::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

bool LogConsole::IsLogTypeAllowed(LogType type) const {
    if (!enabled_) return false;
    return type == LogType::Exception || static_cast<int>(type) <= static_cast<int>(filter_);
}

void LogConsole::Log(LogType type, std::string_view message, const Object* context,
                     std::string_view stackTrace) {
    if (!IsLogTypeAllowed(type)) return;
    LogEntry entry{type, std::string(message), std::string(stackTrace),
                   context ? context->GetInstanceID() : 0, frame_ ? *frame_ : 0};
    for (const auto& sink : std::vector<std::shared_ptr<ILogSink>>(sinks_)) sink->Write(entry);
    // A listener that logs again would otherwise recurse without end.
    if (depth_ >= 4 || logMessageReceived.Empty()) return;
    ++depth_;
    try {
        logMessageReceived.Invoke(entry.message, entry.stackTrace, entry.type);
    } catch (...) {
        LogEntry failed{LogType::Error,
                        "Exception in a log message listener: " + DescribeException(std::current_exception()),
                        {},
                        0,
                        entry.frame};
        for (const auto& sink : sinks_) sink->Write(failed);
    }
    --depth_;
}

void LogConsole::Log(LogType type, std::string_view tag, std::string_view message, const Object* context) {
    std::string text;
    text.reserve(tag.size() + 2 + message.size());
    text.append(tag).append(": ").append(message);
    Log(type, text, context);
}

std::string LogConsole::DescribeException(const std::exception_ptr& error) {
    if (!error) return "Exception: (none)";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return rt::detail::DemangledName(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        return "Exception: unknown exception";
    }
}

void LogConsole::LogException(const std::exception_ptr& error, const Object* context,
                              std::string_view where) {
    std::string stack;
    if (!where.empty()) {
        stack = "  at ";
        stack.append(where);
        if (context) stack.append(" (").append(context->ToString()).append(")");
    }
    Log(LogType::Exception, DescribeException(error), context, stack);
}

void LogConsole::LogException(const std::exception& error, const Object* context, std::string_view where) {
    std::string stack;
    if (!where.empty()) {
        stack = "  at ";
        stack.append(where);
        if (context) stack.append(" (").append(context->ToString()).append(")");
    }
    Log(LogType::Exception, rt::detail::DemangledName(typeid(error).name()) + ": " + error.what(), context,
        stack);
}

}  // namespace fox::engine
