#pragma once

#include <string>

#include "backend/events/GlobalNotificationId.h"
#include "runtime/Object.h"

namespace fox::ui {

// The caching pop-up's notification request, fired by the loading progress service; it lies here,
// below the menu, so that the notification aggregator hears it.
struct ShowCachingProgressSignal {
    FOX_STRUCT(ShowCachingProgressSignal, "FG.Core.AssetBundles.ShowCachingProgressSignal")
    static constexpr int GlobalNotificationId = static_cast<int>(backend::GlobalNotificationId::Caching);
    std::string ItemName;
    int NotificationId() const { return GlobalNotificationId; }
};

// Stop watching the downloads: the caching pop-up's close action.
struct StopObserveLoadingSignal {
    FOX_STRUCT(StopObserveLoadingSignal, "FG.Core.AssetBundles.StopObserveLoadingSignal")
};

}  // namespace fox::ui
