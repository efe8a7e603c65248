#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "core/logging/ConsoleLog.h"

namespace fox::core {

// The engine's console as the log layer's sink: entries go to the current engine's console (to
// standard error while there is none). The console belongs to the main thread, so entries written
// on other threads wait in a queue until the main thread next writes or the frame starts (Drain).
class EngineConsoleSink final : public ILogSink {
public:
    // The thread that creates the sink is taken as the main thread.
    EngineConsoleSink();

    void Write(LogType type, std::string_view tag, std::string_view message,
               const rt::Object* context) override;
    bool IsLogTypeAllowed(LogType type) const override;

    // Main thread: writes the entries queued by other threads.
    void Drain();
    std::size_t QueuedCount() const;

private:
    struct Queued {
        LogType type;
        std::string tag;
        std::string message;
    };
    void WriteNow(LogType type, std::string_view tag, std::string_view message, const rt::Object* context);

    std::thread::id main_;
    mutable std::mutex mutex_;
    std::deque<Queued> queued_;
};

}  // namespace fox::core
