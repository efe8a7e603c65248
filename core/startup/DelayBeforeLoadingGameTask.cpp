/*
 * Run starts a coroutine that waits the configured seconds and then completes the task. A missing
 * executor fails the task at once, while missing settings fall back to a default-constructed
 * settings object.
 */
#include "core/startup/DelayBeforeLoadingGameTask.h"

#include "core/scenes/SceneManagerService.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "engine/coroutine/YieldInstructions.h"

namespace fox::core {

DelayBeforeLoadingGameTask::~DelayBeforeLoadingGameTask() {
    // The routine refers to this task.
    if (_CoroutineExecutor && routine_.running()) _CoroutineExecutor->StopCoroutine(routine_);
}

void DelayBeforeLoadingGameTask::Run() {
    if (!_CoroutineExecutor) {
        return Fail(detail::MissingDependency<ICoroutineExecutor>(*this, "_CoroutineExecutor"));
    }
    const int seconds = _ConnectionSettings ? _ConnectionSettings->FakeAdditionalSearchTime
                                            : MatchmakerConnectionSettings().FakeAdditionalSearchTime;
    routine_ = _CoroutineExecutor->StartCoroutine(Wait(static_cast<float>(seconds)));
}

engine::Coroutine DelayBeforeLoadingGameTask::Wait(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Cleared before Complete, so that the destructor finds no running routine to stop if
    // completing leads to the task's release.
    routine_ = {};
    Complete();
}

}  // namespace fox::core

FOX_TYPE(fox::core::DelayBeforeLoadingGameTask)
