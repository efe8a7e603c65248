/*
 * Routes log calls to the current engine's console, or to spdlog when no engine is current. The
 * plain severities all pass through Write, while exceptions take their own path so that the
 * console receives the exception itself rather than a text. Lines to draw go to the engine's
 * DebugLines and have no fallback.
 */
#include "engine/log/Debug.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/log/DebugLines.h"
#include "engine/log/LogConsole.h"
#include "runtime/DescribeException.h"

namespace fox::engine {

LogConsole* Debug::console() {
    Engine* e = Engine::Current();
    return e ? &e->console() : nullptr;
}

// True without an engine, in keeping with Write, whose fallback filters nothing by type itself.
bool Debug::IsLogTypeAllowed(LogType type) {
    LogConsole* c = console();
    return c ? c->IsLogTypeAllowed(type) : true;
}

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    if (LogConsole* c = console()) {
        c->Log(type, message, context);
        return;
    }
    // The fallback has no place for the context, so only the message is kept. It is passed as an
    // argument to "{}" because braces inside it would otherwise be parsed as a format.
    switch (type) {
        case LogType::Log: spdlog::info("{}", message); break;
        case LogType::Warning: spdlog::warn("{}", message); break;
        // Asserts land here along with errors, as does any further type.
        default: spdlog::error("{}", message); break;
    }
}

void Debug::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration,
                     bool depthTest) {
    if (Engine* e = Engine::Current()) DebugLines::Of(*e).Add(start, end, color, duration, depthTest);
}

// The direction's length counts: from (1, 0, 0) along (0, 0, 5) the line ends at (1, 0, 5).
void Debug::DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float duration,
                    bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

void Debug::Log(std::string_view message, const Object* context) {
    Write(LogType::Log, message, context);
}
void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}
void Debug::LogAssertion(std::string_view message, const Object* context) {
    Write(LogType::Assert, message, context);
}

void Debug::LogException(const std::exception& error, const Object* context) {
    if (LogConsole* c = console()) {
        c->LogException(error, context);
    } else {
        spdlog::error("{}", error.what());
    }
}

// An exception_ptr offers no what(), so the fallback has DescribeException produce the text.
void Debug::LogException(const std::exception_ptr& error, const Object* context) {
    if (LogConsole* c = console()) {
        c->LogException(error, context);
    } else {
        spdlog::error("{}", rt::DescribeException(error, rt::ExceptionText::TypeAndMessage));
    }
}

// A failed condition is only logged; nothing here throws or aborts, so callers must still handle
// the case themselves.
void Debug::Assert(bool condition, std::string_view message, const Object* context) {
    if (!condition) LogAssertion(message, context);
}

}  // namespace fox::engine
