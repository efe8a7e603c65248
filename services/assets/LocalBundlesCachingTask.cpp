/*
 * Run counts the listed names and asks over the signal bus whether each one is cached. Answered
 * queues a copy for each miss and counts the answers down; the last one hooks Finished to the
 * collected tasks. Finished then empties that list, and the task completes when it is empty.
 */
#include "services/assets/LocalBundlesCachingTask.h"

#include <algorithm>

#include "core/logging/ConsoleLog.h"
#include "runtime/Format.h"
#include "services/assets/BundleBuilder.h"
#include "services/assets/BundleCachingSignals.h"
#include "services/assets/CheckBundleCachedSignal.h"

namespace fox::services::assets {

using core::ConsoleLog;

void LocalBundlesCachingTask::Run() {
    const BundleBuilder* builder =
        _ResourceLoaderService
            ? _ResourceLoaderService->LoadResource<BundleBuilder>(BundleBuilder::ResourcePath)
            : nullptr;
    if (!builder)
        ConsoleLog::LogError(std::string("No shipped bundles: cannot load ") + BundleBuilder::ResourcePath);
    const std::vector<std::string> names =
        builder ? builder->StreamingAssetsResources : std::vector<std::string>{};
    // Set before the first signal goes out, since an answer may arrive inside FireSignal: with 3
    // names, counting along the way could reach zero after the first.
    pending_ = listed_ = names.size();
    if (pending_ == 0 || !_SignalBus) return Complete();
    for (const std::string& name : names) {
        // The weak pointer turns an answer into a no-op once this task is destroyed; `name` is
        // copied because the vector it comes from ends with Run.
        _SignalBus->FireSignal(CheckBundleCachedSignal{
            name, [this, alive = std::weak_ptr<const bool>(alive_), name](bool cached) {
                if (alive.lock()) Answered(name, cached);
            }});
    }
}

void LocalBundlesCachingTask::Answered(const std::string& name, bool cached) {
    if (!cached) {
        CacheBundleSignal request;
        request.BundleName = name;
        request.IsLocal = true;
        request.CachingPriority = CachingPriority::High;
        request.TaskCallback = [this](const std::shared_ptr<AssetBundleCacheTask>& task) {
            _CachingTasks.push_back(task);
        };
        _SignalBus->FireSignal(request);
    }
    if (--pending_ != 0) return;
    // With 3 names of which 1 is cached, this logs "2 of 3".
    ConsoleLog::Log(rt::Format("shipped bundles to cache: {0} of {1}", _CachingTasks.size(), listed_));
    if (_CachingTasks.empty()) return Complete();
    // One handler per entry: a name listed twice is one task awaited twice.
    for (const auto& task : std::vector(_CachingTasks)) {
        task->OnFinished.Add([this, alive = std::weak_ptr<const bool>(alive_)](AssetBundleCacheTask& finished,
                                                                               engine::AssetBundle*) {
            if (alive.lock()) Finished(finished);
        });
    }
}

void LocalBundlesCachingTask::Finished(AssetBundleCacheTask& task) {
    const auto found = std::find_if(_CachingTasks.begin(), _CachingTasks.end(),
                                    [&](const auto& entry) { return entry.get() == &task; });
    if (found == _CachingTasks.end()) return;
    // Removes a single entry, so a task listed twice needs both of its handlers to run.
    _CachingTasks.erase(found);
    if (_CachingTasks.empty()) Complete();
}

}  // namespace fox::services::assets

FOX_TYPE(fox::services::assets::LocalBundlesCachingTask)
