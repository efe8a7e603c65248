#pragma once

#include <functional>
#include <string>

#include "runtime/Object.h"

namespace fox::services::assets {

// Asks whether the manifest's current version of a bundle is cached; the answer comes through the
// callback once the manifest is there.
struct CheckBundleCachedSignal {
    FOX_STRUCT(CheckBundleCachedSignal, "FG.Core.AssetBundles.CheckBundleCachedSignal")
    std::string BundleName;
    std::function<void(bool)> Callback;
};

}  // namespace fox::services::assets
