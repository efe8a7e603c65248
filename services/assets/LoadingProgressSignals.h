#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "services/assets/AssetBundleCacheTask.h"
#include "ui/notifications/CachingProgressSignals.h"

namespace fox::services::assets {

using CacheTaskList = std::vector<std::shared_ptr<AssetBundleCacheTask>>;

// Watch these queue tasks and show the caching pop-up with the item's name; the list stays the
// requester's.
struct ShowBundleCachingProgressSignal {
    FOX_STRUCT(ShowBundleCachingProgressSignal, "FG.Core.AssetBundles.ShowBundleCachingProgressSignal")
    std::string ItemName;
    std::shared_ptr<const CacheTaskList> ViewedTask;
};

// The pop-up's request and its close action lie below the menu, where the notifications hear them.
using ui::ShowCachingProgressSignal;
using ui::StopObserveLoadingSignal;

}  // namespace fox::services::assets
