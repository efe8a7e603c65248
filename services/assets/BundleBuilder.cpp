/*
 * Fills the bundle lists and the path from JSON, key by key, so a partial document sets only what
 * it names.
 */
#include "services/assets/BundleBuilder.h"

#include "runtime/Json.h"

namespace fox::services::assets {

void BundleBuilder::ReadJson(const nlohmann::json& data) {
    const auto read = [&](const char* key, std::vector<std::string>& into) {
        // A present key replaces the whole list; a value of another type throws.
        if (data.contains(key)) into = data.at(key).get<std::vector<std::string>>();
    };
    read("AddedByBundleName", AddedByBundleName);
    read("AdditionalInBuildItemNames", AdditionalInBuildItemNames);
    read("InBuildItemNames", InBuildItemNames);
    read("StreamingAssetsResources", StreamingAssetsResources);
    if (data.contains("BundlesPath")) BundlesPath = data.at("BundlesPath").get<std::string>();
}

}  // namespace fox::services::assets

FOX_TYPE(fox::services::assets::BundleBuilder)
