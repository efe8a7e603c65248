#pragma once

#include <string>
#include <vector>

#include "engine/resources/ScriptableObject.h"

namespace fox::services::assets {

// What the bundle build left in the app: the client reads only the names of the bundles shipped in
// the streaming assets; the rest is the build's own data.
class BundleBuilder final : public engine::ScriptableObject {
    FOX_CLASS(BundleBuilder, "FG.Core.AssetBundles.BundleBuilder", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/BundleBuilder";

    std::vector<std::string> AddedByBundleName;
    std::vector<std::string> AdditionalInBuildItemNames;
    std::vector<std::string> InBuildItemNames;
    std::vector<std::string> StreamingAssetsResources;
    std::string BundlesPath;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::services::assets
