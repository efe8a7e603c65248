#pragma once

#include <functional>
#include <memory>

#include "core/frame/ICoroutineExecutor.h"
#include "core/loading/ISmoothLoadable.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "runtime/OrderedMap.h"
#include "runtime/Type.h"

namespace fox::core {

// Drives loadable groups in insertion order, one part a frame, so that loading does not stall the
// frame; forced, everything loads inside the call.
class SmoothLoader {
public:
    using Loadables = rt::OrderedMap<const rt::Type*, std::shared_ptr<ISmoothLoadable>>;
    using OnEnd = std::function<void()>;

    explicit SmoothLoader(std::shared_ptr<ICoroutineExecutor> executor) : _Executor(std::move(executor)) {}
    ~SmoothLoader();
    SmoothLoader(const SmoothLoader&) = delete;
    SmoothLoader& operator=(const SmoothLoader&) = delete;

    void Load(Loadables loadables, bool force, OnEnd onEnd = {});
    // Ends the running load; its end action never runs.
    void Stop();

    bool running() const { return loadCoroutine_.running(); }

private:
    engine::Coroutine LoadRoutine(Loadables loadables, OnEnd onEnd);

    std::shared_ptr<ICoroutineExecutor> _Executor;
    engine::CoroutineHandle loadCoroutine_;
};

}  // namespace fox::core
