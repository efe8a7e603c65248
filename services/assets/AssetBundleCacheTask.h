#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "services/assets/CachingPriority.h"
#include "services/assets/ResourceLoadOperation.h"

namespace fox::services::assets {

class BundlePrioritizerService;

// The caching queue's record of one bundle while it is queued or downloading: its level, where it
// comes from, the operation of its current download and the bundle callbacks of its requests.
class AssetBundleCacheTask final : public rt::Object {
    FOX_CLASS(AssetBundleCacheTask, "FG.Core.AssetBundles.AssetBundleCacheTask", rt::Object)
public:
    using BundleCallback = std::function<void(engine::AssetBundle*)>;

    AssetBundleCacheTask(assets::CachingPriority priority, std::string bundleName, BundleCallback callback,
                         bool isLocal);

    // Raised once, as the bundle is delivered and before the requests' callbacks run, while the bundle
    // is still open.
    rt::Event<AssetBundleCacheTask&, engine::AssetBundle*> OnFinished;
    assets::CachingPriority CachingPriority;
    std::string BundleName;
    // From the app's streaming assets rather than the bundle server.
    bool IsLocal = false;
    // The current download's operation; none until the download first starts, a new one at each start.
    std::shared_ptr<ResourceLoadOperation> LoadOperation;
    // One per request that gave one, in request order: every requester hears of the bundle.
    std::vector<BundleCallback> Callbacks;

    void Finish(engine::AssetBundle* bundle) { OnFinished.Invoke(*this, bundle); }
    // Every request's callback, in request order (callbacks added meanwhile included).
    void RunCallbacks(engine::AssetBundle* bundle);

private:
    friend class BundlePrioritizerService;
    // Its place in the list of its level, while queued.
    std::list<std::shared_ptr<AssetBundleCacheTask>>::iterator place_;
    bool queued_ = false;
};

}  // namespace fox::services::assets
