#include "ui/background/InvokeBuffer.h"

#include <exception>
#include <utility>

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"

namespace fox::ui {

InvokeBuffer::InvokeBuffer() {
    core::ContainerHolder::Container()->BuildUp(*this);
}

InvokeBuffer::~InvokeBuffer() {
    // A running routine still has its host, the executor; one that ended needs nothing.
    if (_CoroutineExecutor && _Coroutine.running()) _CoroutineExecutor->StopCoroutine(_Coroutine);
}

void InvokeBuffer::Push(std::function<void()> action, bool ignore) {
    if (ignore) return Run(action);
    _Action = std::move(action);
    if (_Coroutine.running()) return;
    if (!_CoroutineExecutor) {
        core::ConsoleLog::LogError("InvokeBuffer has no ICoroutineExecutor: the action runs at once");
        return Run(std::exchange(_Action, nullptr));
    }
    _Coroutine = _CoroutineExecutor->StartCoroutine(Routine());
}

engine::Coroutine InvokeBuffer::Routine() {
    co_await nullptr;
    _Coroutine = {};
    // Taken out first: the action may push again (a new routine) or end the buffer.
    Run(std::exchange(_Action, nullptr));
}

void InvokeBuffer::Run(const std::function<void()>& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& error) {
        core::ConsoleLog::LogException(error);
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::InvokeBuffer)
