#include "services/assets/LoadingProgressService.h"

#include <utility>

#include "backend/events/CloseNotificationSignal.h"
#include "engine/coroutine/YieldInstructions.h"

namespace fox::services::assets {

LoadingProgressService::~LoadingProgressService() {
    StopRoutine();
}

void LoadingProgressService::LoadService() {
    if (!_SignalBus) return;
    links_ += _SignalBus->Subscribe<&LoadingProgressService::Show>(this);
    links_ += _SignalBus->Subscribe<&LoadingProgressService::Stop>(this);
}

void LoadingProgressService::UnloadService() {
    StopRoutine();
    links_.Reset();
}

void LoadingProgressService::StopRoutine() {
    // A routine that ended with its host leaves no executor to ask: it may be gone by now.
    if (_Routine.running() && _CoroutineExecutor) _CoroutineExecutor->StopCoroutine(_Routine);
}

void LoadingProgressService::Show(const ShowBundleCachingProgressSignal& signal) {
    auto tasks = signal.ViewedTask ? signal.ViewedTask : std::make_shared<const CacheTaskList>();
    _ObservedTasks = LoadingProgressObserver{signal.ItemName, tasks};
    if (_SignalBus) _SignalBus->FireSignal(ShowCachingProgressSignal{signal.ItemName});
    StopRoutine();
    _Routine = {};
    if (!_CoroutineExecutor) return;
    // An empty list closes the pop-up inside the start: keep no handle of an ended routine.
    engine::CoroutineHandle routine = _CoroutineExecutor->StartCoroutine(Progress(std::move(tasks)));
    if (routine.running()) _Routine = routine;
}

void LoadingProgressService::Stop(const StopObserveLoadingSignal&) {
    StopRoutine();
}

const AssetBundleCacheTask* LoadingProgressService::ActiveTask(const CacheTaskList& tasks) {
    for (const auto& task : tasks)
        if (task && task->LoadOperation && !task->LoadOperation->Finished()) return task.get();
    return nullptr;
}

engine::Coroutine LoadingProgressService::Progress(std::shared_ptr<const CacheTaskList> tasks) {
    std::size_t finished = 0;
    while (finished != tasks->size()) {
        const AssetBundleCacheTask* active = ActiveTask(*tasks);
        if (!active) {
            co_await engine::NextFrame{};
            continue;
        }
        // The task's current operation each frame: a pre-empted download reads finished.
        while (active->LoadOperation && !active->LoadOperation->Finished()) co_await engine::NextFrame{};
        ++finished;
        co_await engine::NextFrame{};
    }
    _Routine = {};
    _ObservedTasks.reset();
    if (_SignalBus) _SignalBus->FireSignal(backend::CloseNotificationSignal{});
}

}  // namespace fox::services::assets

FOX_TYPE(fox::services::assets::LoadingProgressService)
