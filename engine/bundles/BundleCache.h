#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/bundles/Hash128.h"

namespace fox::engine {

class Engine;

// The engine's bundle cache: archives kept by bundle name and hash as files in one folder
// ("<folder>/<name>/<hash>"), served in place of a download. A file is hashed again whenever it is
// read, and one that no longer matches its hash is dropped. Names that are no bundle names
// (IsValidBundleName) are never cached. Main thread only.
class BundleCache {
public:
    static constexpr const char* kFolderName = "BundleCache";

    explicit BundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The engine's cache, in kFolderName of its persistent data folder; made on first use.
    static BundleCache& Of(Engine& engine);

    const std::filesystem::path& folder() const { return folder_; }
    void set_folder(std::filesystem::path folder);
    // True once the folder exists (it is made on the first ask).
    bool ready();

    bool IsVersionCached(std::string_view name, const Hash128& hash) const;
    // Appends the hashes of every cached version of the name, in hash order.
    void GetCachedVersions(std::string_view name, std::vector<Hash128>& out) const;
    // Keeps the archive; false when the name is no bundle name or the file cannot be written.
    bool Store(std::string_view name, const Hash128& hash, std::span<const std::uint8_t> bytes);
    // The cached archive when it still hashes to `hash` and holds at most `maxBytes`; nullopt
    // otherwise, the file then dropped.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name, const Hash128& hash,
                                                  std::size_t maxBytes);
    bool ClearCachedVersion(std::string_view name, const Hash128& hash);
    // Drops every cached archive.
    bool ClearCache();

private:
    std::filesystem::path FileOf(std::string_view name, const Hash128& hash) const;

    std::filesystem::path folder_;
    bool ready_ = false;
};

}  // namespace fox::engine
