/*
 * Translates the arsenal's calls into bus signals and converts between its general task handles
 * and the typed caching tasks. Without a bus the calls do nothing, and their callbacks are not
 * run.
 */
#include "services/assets/ArsenalBundleCache.h"

#include "services/assets/AssetBundleCacheTask.h"
#include "services/assets/BundleCachingSignals.h"
#include "services/assets/CheckBundleCachedSignal.h"
#include "services/assets/LoadingProgressSignals.h"

namespace fox::services::assets {

void ArsenalBundleCache::CheckBundleCached(const std::string& bundleName, std::function<void(bool)> answer) {
    if (_SignalBus) _SignalBus->FireSignal(CheckBundleCachedSignal{bundleName, std::move(answer)});
}

void ArsenalBundleCache::CacheBundle(const std::string& bundleName,
                                     std::function<void(const Task&)> taskCallback) {
    if (!_SignalBus) return;
    CacheBundleSignal signal;
    signal.BundleName = bundleName;
    signal.IsLocal = false;
    signal.CachingPriority = CachingPriority::High;
    // The arsenal follows the download through the task, so the bundle itself is ignored here.
    signal.Callback = [](engine::AssetBundle*) {};
    // Wrapped because the signal hands over a typed task while the arsenal's callback takes the
    // general one; an empty callback is allowed.
    signal.TaskCallback = [taskCallback =
                               std::move(taskCallback)](const std::shared_ptr<AssetBundleCacheTask>& task) {
        if (taskCallback) taskCallback(task);
    };
    _SignalBus->FireSignal(signal);
}

void ArsenalBundleCache::ShowBundleCachingProgress(const std::string& itemName,
                                                   const std::vector<Task>& tasks) {
    if (!_SignalBus) return;
    auto list = std::make_shared<CacheTaskList>();
    // Null handles and tasks of another kind drop out. The signal is sent even if the list ends up
    // empty.
    for (const Task& task : tasks)
        if (auto typed = std::dynamic_pointer_cast<AssetBundleCacheTask>(task))
            list->push_back(std::move(typed));
    _SignalBus->FireSignal(ShowBundleCachingProgressSignal{itemName, list});
}

}  // namespace fox::services::assets

FOX_TYPE(fox::services::assets::ArsenalBundleCache)
