/*
 * Builds a caching task and runs its callbacks.
 */
#include "services/assets/AssetBundleCacheTask.h"

#include <utility>

namespace fox::services::assets {

AssetBundleCacheTask::AssetBundleCacheTask(assets::CachingPriority priority, std::string bundleName,
                                           BundleCallback callback, bool isLocal)
    : CachingPriority(priority), BundleName(std::move(bundleName)), IsLocal(isLocal) {
    // An empty callback is not stored.
    if (callback) Callbacks.push_back(std::move(callback));
}

void AssetBundleCacheTask::RunCallbacks(engine::AssetBundle* bundle) {
    // By index: a callback may ask for the bundle again.
    for (std::size_t i = 0; i < Callbacks.size(); ++i) {
        // A copy, since a callback that adds another may make the vector reallocate and destroy
        // the function while it runs. The size is read again on each pass for the same reason.
        const BundleCallback callback = Callbacks[i];
        if (callback) callback(bundle);
    }
}

}  // namespace fox::services::assets

FOX_TYPE(fox::services::assets::AssetBundleCacheTask)
