/*
 * Converts the list of bundle names and hashes between a sorted map and its JSON text. ReadJson
 * checks each entry before it goes into the map, and ToJson writes the form ReadJson takes.
 */
#include "engine/bundles/AssetBundleManifest.h"

#include <stdexcept>

#include "engine/bundles/BundleArchive.h"
#include "runtime/Json.h"

namespace fox::engine {

void AssetBundleManifest::ReadJson(const nlohmann::json& data) {
    bundles_.clear();
    const auto bundles = data.find("Bundles");
    if (bundles == data.end() || !bundles->is_object()) throw std::runtime_error("no \"Bundles\" object");
    for (const auto& [name, value] : bundles->items()) {
        if (!IsValidBundleName(name)) throw std::runtime_error("a bundle name that is none");
        // A value that is no string becomes an empty optional, so it fails with the same error as
        // a malformed hash.
        const auto hash = value.is_string() ? Hash128::Parse(value.get<std::string>()) : std::nullopt;
        if (!hash) throw std::runtime_error("bad hash of bundle " + name);
        bundles_[name] = *hash;
    }
}

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    const auto it = bundles_.find(bundleName);
    return it == bundles_.end() ? Hash128{} : it->second;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    for (const auto& [name, hash] : bundles_) out.push_back(name);
    return out;
}

std::string AssetBundleManifest::ToJson() const {
    // Starting from an object matters for an empty manifest: a default json value is null, which
    // ReadJson would refuse.
    nlohmann::json bundles = nlohmann::json::object();
    for (const auto& [name, hash] : bundles_) bundles[name] = hash.ToString();
    return nlohmann::json{{"Bundles", bundles}}.dump(1, '\t');
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::AssetBundleManifest)
