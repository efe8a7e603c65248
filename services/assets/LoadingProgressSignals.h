#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "services/assets/AssetBundleCacheTask.h"

namespace fox::services::assets {

using CacheTaskList = std::vector<std::shared_ptr<AssetBundleCacheTask>>;

// Watch these queue tasks and show the caching pop-up with the item's name; the list stays the
// requester's.
struct ShowBundleCachingProgressSignal {
    FOX_STRUCT(ShowBundleCachingProgressSignal, "FG.Core.AssetBundles.ShowBundleCachingProgressSignal")
    std::string ItemName;
    std::shared_ptr<const CacheTaskList> ViewedTask;
};

// The global notification request of the caching pop-up.
struct ShowCachingProgressSignal {
    FOX_STRUCT(ShowCachingProgressSignal, "FG.Core.AssetBundles.ShowCachingProgressSignal")
    static constexpr int GlobalNotificationId = 25;
    std::string ItemName;
    int NotificationId() const { return GlobalNotificationId; }
};

// Stop watching: the caching pop-up's close action.
struct StopObserveLoadingSignal {
    FOX_STRUCT(StopObserveLoadingSignal, "FG.Core.AssetBundles.StopObserveLoadingSignal")
};

}  // namespace fox::services::assets
