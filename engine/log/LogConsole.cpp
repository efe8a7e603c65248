/*
 * Filters each entry, stamps it with the object id and frame, hands it to the sinks in the order
 * they were added, and then raises the event for listeners. The tagged and exception forms only
 * build text and go through the same main Log, so one filter covers them all. Listeners may log in
 * turn, to a depth counted in depth_. What a listener throws becomes an error entry for the sinks
 * instead of reaching the caller.
 */
#include "engine/log/LogConsole.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "runtime/DescribeException.h"

namespace fox::engine {
namespace {

// The stack text of an exception entry: the callback that threw and the object it ran on.
std::string StackText(std::string_view where, const Object* context) {
    std::string stack;
    if (!where.empty()) {
        stack = "  at ";
        stack.append(where);
        if (context) stack.append(" (").append(context->ToString()).append(")");
    }
    return stack;
}

constexpr rt::ExceptionText kTyped = rt::ExceptionText::TypeAndMessage;

}  // namespace

void LogConsole::AddSink(std::shared_ptr<ILogSink> sink) {
    if (sink) sinks_.push_back(std::move(sink));
}

void LogConsole::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

bool LogConsole::IsLogTypeAllowed(LogType type) const {
    if (!enabled_) return false;
    // A filter of Warning (2) passes Error (0), Assert (1) and Warning, and stops Log (3).
    // Exception is numbered 4, above every filter but itself, so it needs its own test.
    return type == LogType::Exception || static_cast<int>(type) <= static_cast<int>(filter_);
}

void LogConsole::Log(LogType type, std::string_view message, const Object* context,
                     std::string_view stackTrace) {
    if (!IsLogTypeAllowed(type)) return;
    LogEntry entry{type,
                   std::string(message),
                   std::string(stackTrace),
                   context ? context->GetInstanceID() : 0,
                   frame_ ? *frame_ : 0,
                   {}};
    // Looping over a copy lets a sink add or remove sinks while it writes, and the copied pointers
    // keep a removed sink alive until the loop ends.
    for (const auto& sink : std::vector<std::shared_ptr<ILogSink>>(sinks_)) sink->WriteEntry(entry);
    // A listener that logs again would otherwise recurse without end.
    if (depth_ >= 4 || logMessageReceived.Empty()) return;
    // A listener that logs on every call is nested four deep; the fifth entry still reaches the
    // sinks but no listener.
    ++depth_;
    try {
        logMessageReceived.Invoke(entry.message, entry.stackTrace, entry.type);
    } catch (...) {
        LogEntry failed{
            LogType::Error,
            "Exception in a log message listener: " + rt::DescribeException(std::current_exception(), kTyped),
            {},
            0,
            entry.frame,
            {}};
        // Written straight to the sinks, because going through Log would call the failing listener
        // again.
        for (const auto& sink : sinks_) sink->WriteEntry(failed);
    }
    --depth_;
}

void LogConsole::Log(LogType type, std::string_view tag, std::string_view message, const Object* context) {
    std::string text;
    text.reserve(tag.size() + 2 + message.size());
    text.append(tag).append(": ").append(message);
    Log(type, text, context);
}

void LogConsole::LogException(const std::exception_ptr& error, const Object* context,
                              std::string_view where) {
    Log(LogType::Exception, rt::DescribeException(error, kTyped), context, StackText(where, context));
}

void LogConsole::LogException(const std::exception& error, const Object* context, std::string_view where) {
    Log(LogType::Exception, rt::DescribeException(error, kTyped), context, StackText(where, context));
}

}  // namespace fox::engine
