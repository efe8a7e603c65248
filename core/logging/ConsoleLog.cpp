/*
 * Holds the current sink and environment of the console, together with the defaults that stand in
 * until others are set. The accessors take the state's mutex only to copy or replace a shared
 * pointer, so writing an entry happens outside that lock. A caller that already holds a sink keeps
 * it alive even if another thread replaces it meanwhile.
 */
#include "core/logging/ConsoleLog.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "runtime/ClientLocal.h"
#include "runtime/DescribeException.h"

namespace fox::core {
namespace {

class StderrSink final : public ILogSink {
public:
    void Write(LogType type, std::string_view tag, std::string_view message, const rt::Object*) override {
        // The line is put together before the lock and written in one call, so lines from several
        // threads do not mix. A warning tagged "Net" ends in "Net: " plus the message; without a
        // tag that part is left out.
        std::string line = "[" + std::string(engine::LogTypeName(type)) + "] ";
        if (!tag.empty()) line.append(tag).append(": ");
        line.append(message).append("\n");
        std::lock_guard lock(mutex_);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }

private:
    std::mutex mutex_;
};

class DefaultEnvironment final : public ILogEnvironment {
public:
    std::int64_t FrameCount() const override { return 0; }
    std::string PersistentDataPath() const override { return "."; }
    std::tm LocalNow() const override {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        // Fills a local buffer, unlike localtime, whose result is shared between callers.
        localtime_r(&now, &local);
        return local;
    }
};

// The members are initialized in the order of declaration, so each default must stand before the
// pointer that starts as its copy.
struct State {
    std::mutex mutex;
    std::shared_ptr<ILogSink> default_sink = std::make_shared<StderrSink>();
    std::shared_ptr<ILogSink> sink = default_sink;
    std::shared_ptr<ILogEnvironment> default_environment = std::make_shared<DefaultEnvironment>();
    std::shared_ptr<ILogEnvironment> environment = default_environment;
};

State& GetState() {
    // Never destroyed: logging may run during static destruction. Each client of the process logs to
    // its own engine.
    static auto* state = new rt::ClientLocal<State>();
    return state->Get();
}

}  // namespace

std::shared_ptr<ILogSink> ConsoleLog::Sink() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.sink;
}

void ConsoleLog::SetSink(std::shared_ptr<ILogSink> sink) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // Null selects the kept default, so the stored sink is never null and Write can use it
    // unchecked.
    s.sink = sink ? std::move(sink) : s.default_sink;
}

std::shared_ptr<ILogEnvironment> ConsoleLog::Environment() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.environment;
}

void ConsoleLog::SetEnvironment(std::shared_ptr<ILogEnvironment> environment) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.environment = environment ? std::move(environment) : s.default_environment;
}

void ConsoleLog::LogException(const std::exception& error, const rt::Object* context) {
    Write(LogType::Exception, rt::DescribeException(error, rt::ExceptionText::TypeAndMessage), context);
}

}  // namespace fox::core
