/*
 * Bundle requests arrive as signals and become tasks that are indexed twice: by bundle name in
 * _Tasks, so that repeated requests share one task, and in the list of their level, which gives
 * the download order. TryStartLoading hands the first task of the most urgent non-empty level to
 * the asset bundle service and marks it current, leaving it in its list. When the service reports
 * the end of that download, OnLoadingFinished drops the task from both indexes, runs its handlers
 * and starts the next one.
 */
#include "services/assets/BundlePrioritizerService.h"

#include <utility>
#include <vector>

#include "core/logging/ConsoleLog.h"
#include "services/assets/AssetRequestSignals.h"

namespace fox::services::assets {

using core::ConsoleLog;

BundlePrioritizerService::~BundlePrioritizerService() = default;

void BundlePrioritizerService::LoadService() {
    // The array index is the enum's value, so walking the array from 0 visits High first and Low
    // last.
    for (int level = 0; level < kCachingPriorityCount; ++level) {
        _ResourceLoadTasks[static_cast<std::size_t>(level)].CachingPriority =
            static_cast<assets::CachingPriority>(level);
    }
    if (_AssetBundleService)
        links_ +=
            _AssetBundleService->OnLoadFinished.Subscribe<&BundlePrioritizerService::OnLoadingFinished>(this);
    if (!_SignalBus) return;
    links_ += _SignalBus->Subscribe<&BundlePrioritizerService::AddBundleForCache>(this);
    links_ += _SignalBus->Subscribe<&BundlePrioritizerService::ChangeCachePriority>(this);
    links_ += _SignalBus->Subscribe<&BundlePrioritizerService::OnTest>(this);
    links_ += _SignalBus->Subscribe<&BundlePrioritizerService::OnTestCached>(this);
}

// Ends the subscriptions and nothing else: queued tasks and the current one stay as they are.
void BundlePrioritizerService::UnloadService() {
    links_.Reset();
}

// The name is looked up as given, without the CheckedBundleName step that the queued names went
// through.
std::shared_ptr<AssetBundleCacheTask> BundlePrioritizerService::FindTask(
    const std::string& bundleName) const {
    const auto found = _Tasks.find(bundleName);
    return found == _Tasks.end() ? nullptr : found->second;
}

void BundlePrioritizerService::AddBundleForCache(const CacheBundleSignal& signal) {
    // A name that is no bundle name never reaches the queue: its requester hears none at once.
    const auto name = AssetBundleService::CheckedBundleName(signal.BundleName);
    // The task callback is not called on this path, since there is no task to hand over.
    if (!name) {
        if (signal.Callback) signal.Callback(nullptr);
        return;
    }
    std::shared_ptr<AssetBundleCacheTask> task;
    if (const auto found = _Tasks.find(*name); found != _Tasks.end()) {
        task = found->second;
        if (signal.Callback) task->Callbacks.push_back(signal.Callback);
        // A smaller value is more urgent. A Medium (2) request for a task queued at Low (4) moves
        // it to the end of Medium; a Low request for a Medium task just adds its callback and
        // leaves the level and IsLocal alone.
        if (signal.CachingPriority < task->CachingPriority) {
            // This has to come before the priority changes, because RemoveFromLevel picks the list
            // by the task's present priority.
            RemoveFromLevel(*task);
            task->CachingPriority = signal.CachingPriority;
            task->IsLocal = signal.IsLocal;
            AddTask(signal.CachingPriority, task);
        }
    } else {
        task = std::make_shared<AssetBundleCacheTask>(signal.CachingPriority, *name, signal.Callback,
                                                      signal.IsLocal);
        AddTask(signal.CachingPriority, task);
    }
    // A request for the downloading bundle has moved it already, so it pre-empts only another one.
    if (_CurrentCacheTask && _CurrentCacheTask->LoadOperation &&
        signal.CachingPriority < _CurrentCacheTask->CachingPriority && _AssetBundleService) {
        _AssetBundleService->StopCaching();
        TryStartLoading();
    }
    if (signal.TaskCallback) signal.TaskCallback(task);
}

// Serves both new and moved tasks. The task goes to the end of the level, and `priority` must
// equal its CachingPriority, by which it is later removed. For a moved task the emplace changes
// nothing, as its name is still in _Tasks. If the service is idle, a download starts before this
// returns.
void BundlePrioritizerService::AddTask(assets::CachingPriority priority,
                                       const std::shared_ptr<AssetBundleCacheTask>& task) {
    auto& tasks = _ResourceLoadTasks[static_cast<std::size_t>(priority)].Tasks;
    task->place_ = tasks.insert(tasks.end(), task);
    task->queued_ = true;
    _Tasks.emplace(task->BundleName, task);
    TryStartLoading();
}

// Leaves the entry in _Tasks, so a caller either queues the task again or erases it there too. The
// saved iterator stays valid while other tasks come and go, as std::list guarantees; the queued_
// flag keeps it from being erased twice.
void BundlePrioritizerService::RemoveFromLevel(AssetBundleCacheTask& task) {
    if (!task.queued_) return;
    task.queued_ = false;
    _ResourceLoadTasks[static_cast<std::size_t>(task.CachingPriority)].Tasks.erase(task.place_);
}

// May be called at any time: it does nothing while the service is loading. With A waiting at Low
// and B at Medium, B is started first.
void BundlePrioritizerService::TryStartLoading() {
    if (!_AssetBundleService || _AssetBundleService->HasActiveLoading()) return;
    for (PriorityContainer& level : _ResourceLoadTasks) {
        if (level.Tasks.empty()) continue;
        std::shared_ptr<AssetBundleCacheTask> task = level.Tasks.front();
        // The task is not taken off its list here, which is how a pre-empted one keeps its place
        // and is found again by a later search.
        _CurrentCacheTask = task;
        // The callbacks are read at delivery: requests that join meanwhile are heard too.
        task->LoadOperation = _AssetBundleService->CacheBundle(
            task->BundleName, [task](engine::AssetBundle* bundle) { task->RunCallbacks(bundle); },
            task->IsLocal, false);
        return;
    }
    ConsoleLog::LogWarning("Nothing to load");
}

void BundlePrioritizerService::OnLoadingFinished(engine::AssetBundle* bundle) {
    std::shared_ptr<AssetBundleCacheTask> task = _CurrentCacheTask;
    // Only a download of this queue's current task delivers here.
    if (!task || !task->LoadOperation || !task->LoadOperation->Finished()) return;
    // Cleared before the handlers run, so that a download one of them starts stays current.
    _CurrentCacheTask.reset();
    // Both entries go before Finish, so a handler that asks for the same bundle again gets a new
    // task instead of joining the one being delivered.
    RemoveFromLevel(*task);
    if (const auto found = _Tasks.find(task->BundleName); found != _Tasks.end() && found->second == task)
        _Tasks.erase(found);
    task->Finish(bundle);
    // If a handler has already started a download, the active-loading check makes this call do
    // nothing.
    TryStartLoading();
}

// Works in both directions, unlike a repeated request, which can just raise the urgency. Setting
// the level a task already has still sends it to the back: A, B at Low become B, A after A is set
// to Low.
void BundlePrioritizerService::ChangeCachePriority(const ChangeCachePrioritySignal& signal) {
    const auto name = AssetBundleService::CheckedBundleName(signal.BundleName);
    if (!name) return;
    if (_CurrentCacheTask && _CurrentCacheTask->BundleName == *name) return;
    const auto found = _Tasks.find(*name);
    if (found == _Tasks.end()) return;
    const std::shared_ptr<AssetBundleCacheTask> task = found->second;
    RemoveFromLevel(*task);
    task->CachingPriority = signal.CachingPriority;
    AddTask(signal.CachingPriority, task);
}

void BundlePrioritizerService::OnTest(const TestSignal&) {
    if (!_SignalBus) return;
    auto tasks = std::make_shared<std::vector<std::shared_ptr<AssetBundleCacheTask>>>();
    // While the first request is still queued, the second joins its task, so that one task gets
    // two OnFinished handlers and logs the line twice.
    for (int i = 0; i < 2; ++i) {
        CacheBundleSignal request;
        request.BundleName = "t_combatknife_albedo";
        request.CachingPriority = assets::CachingPriority::Low;
        request.Callback = [](engine::AssetBundle*) {};
        request.TaskCallback = [tasks](const std::shared_ptr<AssetBundleCacheTask>& task) {
            task->OnFinished.Add([](AssetBundleCacheTask&, engine::AssetBundle*) {
                ConsoleLog::LogError("bundle callback1");
            });
            tasks->push_back(task);
        };
        _SignalBus->FireSignal(request);
    }
}

void BundlePrioritizerService::OnTestCached(const TestCachedSignal&) {
    if (!_SignalBus) return;
    // A weak pointer, so that callbacks still waiting for their asset do not keep the bus alive.
    std::weak_ptr<core::SignalBus> bus = _SignalBus;
    for (int i = 0; i < 10; ++i) {
        GetAssetSignal request;
        request.BundleName = "t_ar_aim_3_albedo";
        request.CachingPriority = assets::CachingPriority::High;
        request.Callback = [bus](engine::Object*) {
            if (auto live = bus.lock()) {
                // The repeat carries no callback, which ends the chain: ten requests lead to at
                // most ten more.
                GetAssetSignal again;
                again.BundleName = "t_ar_aim_3_albedo";
                again.CachingPriority = assets::CachingPriority::High;
                live->FireSignal(again);
            }
        };
        _SignalBus->FireSignal(request);
    }
}

}  // namespace fox::services::assets

FOX_TYPE(fox::services::assets::BundlePrioritizerService)
