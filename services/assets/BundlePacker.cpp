/*
 * Packing runs in one pass: the source list is parsed, then for each bundle the asset files are
 * read, encoded into an archive, hashed and written, and the hashes collected on the way become
 * the manifest bundle at the end. The helpers report trouble by throwing, and Pack turns the
 * exception into its false result and error text.
 */
#include "services/assets/BundlePacker.h"

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/Hash128.h"
#include "platform/bundles/BundleArchiveRecord.h"
#include "runtime/Json.h"

namespace fox::services::assets {
namespace fs = std::filesystem;
namespace {

using platform::bundles::BundleArchive;
using platform::bundles::BundleArchiveAsset;
using platform::bundles::BundleArchiveAssetKind;

// Binary mode keeps the bytes exactly as stored, which the archive hashes depend on. An empty file
// gives an empty vector; one that cannot be opened throws.
std::vector<std::uint8_t> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates missing parent folders and replaces an existing file. The path is listed after the
// stream check, so a write that throws here adds nothing to `written`.
void WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes, std::vector<fs::path>& written) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
    written.push_back(file);
}

// The match is exact, case included: "PNG" is found, "png" throws.
BundleArchiveAssetKind KindOf(const std::string& kind) {
    static const std::map<std::string, BundleArchiveAssetKind> kinds = {
        {"PNG", BundleArchiveAssetKind::PNG},
        {"Text", BundleArchiveAssetKind::Text},
        {"JSON", BundleArchiveAssetKind::JSON},
        {"Scene", BundleArchiveAssetKind::Scene}};
    const auto it = kinds.find(kind);
    if (it == kinds.end()) throw std::runtime_error("unknown asset kind " + kind);
    return it->second;
}

// Decodes the fresh archive again before handing it out, so an archive its own decoder rejects
// stops the packing before its file is written.
std::vector<std::uint8_t> Encoded(const BundleArchive& archive) {
    std::vector<std::uint8_t> bytes = archive.Encode();
    std::string why;
    if (!BundleArchive::Decode(bytes, &why)) throw std::runtime_error("bundle " + archive.Name + ": " + why);
    return bytes;
}

}  // namespace

bool BundlePacker::Pack(const fs::path& source, const fs::path& out, const fs::path& streamingAssets,
                        std::vector<fs::path>& written, std::string& error) {
    try {
        const auto text = ReadFile(source / kSourceFile);
        const nlohmann::json sources = nlohmann::json::parse(text.begin(), text.end());
        const std::string version = sources.at("Version").get<std::string>();
        // The version becomes a single folder name under `out`: "1" passes, while "1/2" would nest
        // folders, ".." would climb out and an empty one would put the archives straight into
        // `out`.
        if (version.empty() || version.find_first_of("/\\") != std::string::npos || version == "." ||
            version == "..")
            throw std::runtime_error("bad version " + version);
        const fs::path folder = out / version;
        engine::AssetBundleManifest manifest;
        std::set<std::string> names;
        for (const auto& bundle : sources.at("Bundles")) {
            BundleArchive archive;
            archive.Name = bundle.at("Name").get<std::string>();
            // Names double as file names, so a repeated one would overwrite the earlier archive.
            if (!engine::IsValidBundleName(archive.Name) || !names.insert(archive.Name).second)
                throw std::runtime_error("bad or repeated bundle name " + archive.Name);
            for (const auto& asset : bundle.at("Assets")) {
                BundleArchiveAsset entry;
                entry.Name = asset.at("Name").get<std::string>();
                entry.Kind = KindOf(asset.at("Kind").get<std::string>());
                entry.Bytes = ReadFile(source / asset.at("File").get<std::string>());
                entry.Builder = asset.value("Builder", std::string());
                archive.Assets.push_back(std::move(entry));
            }
            const auto bytes = Encoded(archive);
            // The hash is taken over the very bytes written below, so it fits the shipped copy as
            // well.
            manifest.Set(archive.Name, engine::Hash128::Of(bytes));
            WriteFile(folder / archive.Name, bytes, written);
            if (bundle.value("Shipped", false)) WriteFile(streamingAssets / archive.Name, bytes, written);
        }
        BundleArchive manifestBundle;
        manifestBundle.Name = engine::AssetBundleManifest::kManifestAssetName;
        const std::string json = manifest.ToJson();
        manifestBundle.Assets.push_back({engine::AssetBundleManifest::kManifestAssetName,
                                         BundleArchiveAssetKind::JSON,
                                         {json.begin(), json.end()},
                                         {}});
        // Written last: if a bundle fails, this run has not replaced the manifest in the version
        // folder.
        WriteFile(folder / engine::AssetBundleManifest::kManifestAssetName, Encoded(manifestBundle), written);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace fox::services::assets
