#pragma once

#include <memory>

#include "core/logging/EngineConsoleSink.h"
#include "core/logging/ILogEnvironment.h"

namespace fox::engine {
class Engine;
}

namespace fox::core {

// Connects the log layer to the engine: the engine's console becomes ConsoleLog's sink and the
// engine's frame counter, data folder and clock its environment. Start-up installs it once the
// engine exists; tests install it around each engine.
class EngineLogBridge {
public:
    // Installs the sink and the environment, and drains lines queued by other threads at the start
    // of each of `engine`'s frames. Returns the sink.
    static std::shared_ptr<EngineConsoleSink> Install(engine::Engine& engine);
    // Restores the default sink and environment (standard error).
    static void Uninstall();
};

// Install for a scope; the previous sink and environment come back at its end.
class ScopedEngineLog {
public:
    explicit ScopedEngineLog(engine::Engine& engine);
    ~ScopedEngineLog();
    ScopedEngineLog(const ScopedEngineLog&) = delete;
    ScopedEngineLog& operator=(const ScopedEngineLog&) = delete;

    EngineConsoleSink& sink() const { return *sink_; }

private:
    std::shared_ptr<ILogSink> previous_sink_;
    std::shared_ptr<ILogEnvironment> previous_environment_;
    std::shared_ptr<EngineConsoleSink> sink_;
};

}  // namespace fox::core
