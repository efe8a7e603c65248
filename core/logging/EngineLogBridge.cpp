/*
 * Makes an EngineConsoleSink the console's sink, sets the matching environment and hooks the
 * sink's Drain into the engine's loop.
 */
#include "core/logging/EngineLogBridge.h"

#include "core/logging/ConsoleLog.h"
#include "core/logging/EngineLogEnvironment.h"
#include "engine/core/Engine.h"

namespace fox::core {

std::shared_ptr<EngineConsoleSink> EngineLogBridge::Install(engine::Engine& engine) {
    // The sink takes the calling thread as its main thread, so Install belongs on the engine's
    // main thread.
    auto sink = std::make_shared<EngineConsoleSink>();
    // The hook holds only a weak reference: it does not keep the sink alive and does nothing once
    // the sink is gone.
    std::weak_ptr<EngineConsoleSink> weak = sink;
    engine.AddLoopHook(engine::PlayerLoopPoint::EarlyUpdate, [weak] {
        if (auto s = weak.lock()) s->Drain();
    });
    ConsoleLog::SetSink(sink);
    ConsoleLog::SetEnvironment(std::make_shared<EngineLogEnvironment>());
    return sink;
}

void EngineLogBridge::Uninstall() {
    ConsoleLog::SetSink(nullptr);
    ConsoleLog::SetEnvironment(nullptr);
}

// The previous pair is read in the initializers, before Install replaces it.
ScopedEngineLog::ScopedEngineLog(engine::Engine& engine)
    : previous_sink_(ConsoleLog::Sink()), previous_environment_(ConsoleLog::Environment()) {
    sink_ = EngineLogBridge::Install(engine);
}

ScopedEngineLog::~ScopedEngineLog() {
    ConsoleLog::SetSink(previous_sink_);
    ConsoleLog::SetEnvironment(previous_environment_);
}

}  // namespace fox::core
