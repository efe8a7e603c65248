#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/assets/AssetBundleService.h"
#include "services/assets/AssetRequestSignals.h"
#include "services/assets/LoadFromCacheTask.h"

namespace fox::services::assets {

// Answers requests for a bundle or for its asset: a bundle whose manifest version is cached opens
// straight from the cache beside the caching queue (asset requests that come while one load runs
// share it); any other goes to the caching queue at the request's priority and is answered when the
// queue's task finishes. Each request's callback runs once; a name that is no bundle name is answered
// with none at once. Global; main thread.
class AssetBundleResourcesService final : public rt::Object,
                                          public core::ILoadableService,
                                          public core::IUnloadableService {
    FOX_CLASS(AssetBundleResourcesService, "FG.Core.AssetBundles.AssetBundleResourcesService", rt::Object,
              core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(AssetBundleResourcesService, FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_AssetBundleService))
public:
    ~AssetBundleResourcesService() override;

    void LoadService() override;
    void UnloadService() override;

    void OnGetAssetBundle(const GetAssetBundleSignal& signal);
    void OnGetAsset(const GetAssetSignal& signal);

    // The shared load of the cached bundle's asset while it runs, or none.
    std::shared_ptr<LoadFromCacheTask> LoadingFromCache(const std::string& bundleName) const;

private:
    // Answers a name that is no bundle name with none at once; else asks the cache, then `answered`.
    template <class TSignal>
    void AskCached(const TSignal& signal,
                   void (AssetBundleResourcesService::*answered)(const TSignal&, const std::string&, bool));
    // Hands an uncached bundle to the caching queue; `deliver` runs as its task finishes.
    void Enqueue(const std::string& name, CachingPriority priority, bool debug,
                 std::function<void(engine::AssetBundle*)> deliver);
    void BundleAnswered(const GetAssetBundleSignal& signal, const std::string& name, bool cached);
    void AssetAnswered(const GetAssetSignal& signal, const std::string& name, bool cached);
    void OnLoadFromCacheFinished(LoadFromCacheTask& task);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<AssetBundleService> _AssetBundleService;
    std::unordered_map<std::string, std::shared_ptr<LoadFromCacheTask>> _LoadFromCacheTasks;
    // The cache answers may come after this service is gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::services::assets
