#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/assets/AssetBundleCacheTask.h"
#include "services/assets/AssetBundleService.h"
#include "services/assets/BundleCachingSignals.h"
#include "services/assets/CachingPriority.h"

namespace fox::services::assets {

// The tasks queued at one level, in the order they were queued.
struct PriorityContainer {
    assets::CachingPriority CachingPriority = assets::CachingPriority::High;
    std::list<std::shared_ptr<AssetBundleCacheTask>> Tasks;
};

// One queue of bundle downloads on five levels: the asset bundle service downloads them one at a time
// (its tracked operation), most urgent first, in queue order within a level. A request more urgent
// than the download in flight pre-empts it; the pre-empted task stays queued in its place and is
// fetched again later. One task per bundle name; every request's bundle callback runs once, in
// request order, after the task's OnFinished. Global; main thread.
class BundlePrioritizerService final : public rt::Object,
                                       public core::ILoadableService,
                                       public core::IUnloadableService {
    FOX_CLASS(BundlePrioritizerService, "FG.Core.AssetBundles.BundlePrioritizerService", rt::Object,
              core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(BundlePrioritizerService, FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_AssetBundleService))
public:
    ~BundlePrioritizerService() override;

    void LoadService() override;
    void UnloadService() override;

    void AddBundleForCache(const CacheBundleSignal& signal);
    void ChangeCachePriority(const ChangeCachePrioritySignal& signal);

    // The task whose download runs (or was pre-empted and not yet replaced), or none.
    const std::shared_ptr<AssetBundleCacheTask>& CurrentCacheTask() const { return _CurrentCacheTask; }
    // The queued task of the bundle, or none.
    std::shared_ptr<AssetBundleCacheTask> FindTask(const std::string& bundleName) const;
    const PriorityContainer& Container(assets::CachingPriority priority) const {
        return _ResourceLoadTasks[static_cast<std::size_t>(priority)];
    }
    std::size_t QueuedCount() const { return _Tasks.size(); }

private:
    void AddTask(assets::CachingPriority priority, const std::shared_ptr<AssetBundleCacheTask>& task);
    void RemoveFromLevel(AssetBundleCacheTask& task);
    void TryStartLoading();
    void OnLoadingFinished(engine::AssetBundle* bundle);
    void OnTest(const TestSignal&);
    void OnTestCached(const TestCachedSignal&);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<AssetBundleService> _AssetBundleService;
    std::array<PriorityContainer, kCachingPriorityCount> _ResourceLoadTasks;
    std::unordered_map<std::string, std::shared_ptr<AssetBundleCacheTask>> _Tasks;
    std::shared_ptr<AssetBundleCacheTask> _CurrentCacheTask;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::services::assets
