#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/bundles/AssetBundle.h"
#include "runtime/Object.h"
#include "services/assets/AssetBundleCacheTask.h"
#include "services/assets/CachingPriority.h"

namespace fox::services::assets {

// Asks the caching queue for a bundle: the queue's task comes back at once through TaskCallback, the
// bundle through Callback once it is downloaded (none at once for a name that is no bundle name).
struct CacheBundleSignal {
    FOX_STRUCT(CacheBundleSignal, "FG.Core.AssetBundles.CacheBundleSignal")
    std::string BundleName;
    bool IsLocal = false;
    assets::CachingPriority CachingPriority = assets::CachingPriority::Low;
    std::function<void(engine::AssetBundle*)> Callback;
    std::function<void(const std::shared_ptr<AssetBundleCacheTask>&)> TaskCallback;
};

// Queues a waiting bundle at another level; neither the download in flight nor an unknown name moves.
struct ChangeCachePrioritySignal {
    FOX_STRUCT(ChangeCachePrioritySignal, "FG.Core.AssetBundles.ChangeCachePrioritySignal")
    std::string BundleName;
    assets::CachingPriority CachingPriority = assets::CachingPriority::Low;
};

// Developer hooks of the console: one bundle asked for twice, and ten asset requests that each ask again.
struct TestSignal {
    FOX_STRUCT(TestSignal, "FG.Core.AssetBundles.TestSignal")
};
struct TestCachedSignal {
    FOX_STRUCT(TestCachedSignal, "FG.Core.AssetBundles.TestCachedSignal")
};

}  // namespace fox::services::assets
