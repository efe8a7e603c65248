#pragma once

#include <functional>
#include <memory>

#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "runtime/Object.h"

namespace fox::ui {

// A one-slot buffer of deferred actions: only the latest action pushed within a frame runs, one
// frame later, on the shared routine runner that the global container gives it. A push made once
// the pending routine has cleared itself (inside the action it runs) starts a new one.
class InvokeBuffer final : public rt::Object {
    FOX_CLASS(InvokeBuffer, "InvokeBuffer", rt::Object)
    FOX_DEPENDENCIES(InvokeBuffer, FOX_DEPENDENCY(_CoroutineExecutor))

public:
    InvokeBuffer();
    ~InvokeBuffer() override;
    InvokeBuffer(const InvokeBuffer&) = delete;
    InvokeBuffer& operator=(const InvokeBuffer&) = delete;

    // With `ignore`, runs the action at once and touches nothing else; otherwise it becomes the
    // pending action, replacing an earlier one. An exception the action throws is logged and ends
    // that action only.
    void Push(std::function<void()> action, bool ignore = false);
    bool HasPending() const { return static_cast<bool>(_Action); }

private:
    engine::Coroutine Routine();
    static void Run(const std::function<void()>& action);

    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::function<void()> _Action;
    engine::CoroutineHandle _Coroutine;
};

}  // namespace fox::ui
