/*
 * Completes only once the battle pre-warm reports itself done. Run either finishes at once or
 * starts a coroutine that checks every frame, and both paths end in Finish, which fires
 * StopPreWarmSignal and then completes the task.
 */
#include "match-network/prewarm/tasks/WaitForBattlePreWarmTask.h"

#include "core/tasks/generic/GenericTaskSupport.h"
#include "engine/coroutine/YieldInstructions.h"

namespace fox::matchnet {

WaitForBattlePreWarmTask::~WaitForBattlePreWarmTask() {
    // The routine refers to this task.
    if (_CoroutineExecutor && routine_.running()) _CoroutineExecutor->StopCoroutine(routine_);
}

void WaitForBattlePreWarmTask::Run() {
    if (!_BattlePreWarmService)
        return Fail(core::detail::MissingDependency<BattlePreWarmService>(*this, "_BattlePreWarmService"));
    // Finishing here needs no coroutine executor, so a missing one fails the task only when there
    // is something to wait for.
    if (_BattlePreWarmService->PreWarmed()) return Finish();
    if (!_CoroutineExecutor)
        return Fail(core::detail::MissingDependency<core::ICoroutineExecutor>(*this, "_CoroutineExecutor"));
    routine_ = _CoroutineExecutor->StartCoroutine(Wait());
}

engine::Coroutine WaitForBattlePreWarmTask::Wait() {
    while (!_BattlePreWarmService->PreWarmed()) co_await engine::NextFrame{};
    // Cleared before Finish: if completing releases this task, the destructor must not find a
    // running handle and stop the very routine it is called from.
    routine_ = {};
    Finish();
}

void WaitForBattlePreWarmTask::Finish() {
    // The bus is optional here, unlike the other two dependencies; the signal goes out before
    // Complete, so the pass is told to stop before completion is reported.
    if (_SignalBus) _SignalBus->FireSignal(StopPreWarmSignal{});
    Complete();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::WaitForBattlePreWarmTask)
