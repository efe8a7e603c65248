#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fox::services::assets {

// Builds a bundle set from its sources: the folder's "Bundles.json",
//   {"Version": "1", "Bundles": [{"Name": "t_rifle_ar_albedo", "Shipped": true,
//     "Assets": [{"Name": "...", "Kind": "PNG" | "Text" | "JSON" | "Scene", "File": "<path in the folder>",
//                 "Builder": "<a scene's builder>"}]}]}
// becomes one archive per bundle in "<out>/<Version>/<name>" and the manifest bundle (the archives'
// hashes) in "<out>/<Version>/AssetBundleManifest", as the bundle server peer serves them; the shipped
// bundles are copied into `streamingAssets`. The same sources give the same bytes.
class BundlePacker {
public:
    static constexpr const char* kSourceFile = "Bundles.json";

    // The files written, in order; false with `error` set when the sources cannot be read or a file
    // cannot be written (files already written stay).
    static bool Pack(const std::filesystem::path& source, const std::filesystem::path& out,
                     const std::filesystem::path& streamingAssets,
                     std::vector<std::filesystem::path>& written, std::string& error);
};

}  // namespace fox::services::assets
