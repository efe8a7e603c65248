#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace fox::services::assets {

// Where the bundles come from. The app registers one instance in the global container before its
// start-up lists run.
class AssetBundleServiceSettings final : public rt::Object {
    FOX_CLASS(AssetBundleServiceSettings, "FG.Core.AssetBundles.AssetBundleServiceSettings", rt::Object)
public:
    // The bundle server's base address (scheme, host and any leading path); a deployment setting.
    std::string ServerURL;
    // Seconds of frame time one manifest or bundle request may take.
    float RequestTimeout = 600;
    // The bundle set's version: one path segment on the server.
    std::string BundlesVersion = "1";
    // The largest archive a request takes; a longer reply fails the attempt.
    std::uint64_t MaxBundleBytes = std::uint64_t{256} << 20;
};

}  // namespace fox::services::assets
