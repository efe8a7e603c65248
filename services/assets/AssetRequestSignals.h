#pragma once

#include <functional>
#include <string>

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Object.h"
#include "runtime/Object.h"
#include "services/assets/CachingPriority.h"

namespace fox::services::assets {

// Asks for a bundle; the callback gets it open (it closes when the callback returns).
struct GetAssetBundleSignal {
    FOX_STRUCT(GetAssetBundleSignal, "FG.Core.AssetBundles.GetAssetBundleSignal")
    std::string BundleName;
    assets::CachingPriority CachingPriority = assets::CachingPriority::Low;
    std::function<void(engine::AssetBundle*)> Callback;
    // Logs the request's steps as errors, to stand out in a device's log.
    bool IsDebugable = false;
};

// Asks for the one asset of a bundle, named like the bundle; none when the bundle lacks it.
struct GetAssetSignal {
    FOX_STRUCT(GetAssetSignal, "FG.Core.AssetBundles.GetAssetSignal")
    std::string BundleName;
    assets::CachingPriority CachingPriority = assets::CachingPriority::Low;
    std::function<void(engine::Object*)> Callback;
    bool IsDebugable = false;
};

}  // namespace fox::services::assets
