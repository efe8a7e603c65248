#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/Hash128.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::engine {

// The manifest of a bundle set: each bundle's name and the hash of its archive. It is the asset
// kManifestAssetName of the manifest bundle, JSON {"Bundles": {"<name>": "<32 hex digits>", ...}}.
class AssetBundleManifest final : public ScriptableObject {
    FOX_CLASS(AssetBundleManifest, "Engine.AssetBundleManifest", ScriptableObject)
public:
    static constexpr const char* kManifestAssetName = "AssetBundleManifest";

    // Throws std::runtime_error for a name that is no bundle name or a hash that is no hash.
    void ReadJson(const nlohmann::json& data) override;

    // The hash of the bundle; all zero for one the manifest does not list.
    Hash128 GetAssetBundleHash(std::string_view bundleName) const;
    // The bundles' names in order.
    std::vector<std::string> GetAllAssetBundles() const;

    void Set(std::string name, Hash128 hash) { bundles_[std::move(name)] = hash; }
    // The JSON text of the manifest asset.
    std::string ToJson() const;

private:
    std::map<std::string, Hash128, std::less<>> bundles_;
};

}  // namespace fox::engine
