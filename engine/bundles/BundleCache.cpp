/*
 * Keeps bundle archives on disk, one file per bundle name and hash, with one cache object per
 * engine. Store writes a file, and Read hands it back only after hashing it again. Paths are built
 * from the name, so the public methods that take one have it checked by IsValidBundleName before
 * they touch the disk.
 */
#include "engine/bundles/BundleCache.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "engine/bundles/BundleArchive.h"
#include "engine/core/Engine.h"
#include "engine/settings/AtomicFile.h"

namespace fox::engine {
namespace fs = std::filesystem;
namespace {

std::map<Engine*, std::unique_ptr<BundleCache>>& CacheByEngine() {
    static std::map<Engine*, std::unique_ptr<BundleCache>> caches;
    return caches;
}

}  // namespace

// The reference is good until the engine's quitting handlers run, as one of them erases the cache.
BundleCache& BundleCache::Of(Engine& engine) {
    auto& caches = CacheByEngine();
    if (auto it = caches.find(&engine); it != caches.end()) return *it->second;
    auto& cache = caches[&engine];
    cache = std::make_unique<BundleCache>(fs::path(engine.application().persistentDataPath()) / kFolderName);
    // A later engine at the same address starts afresh.
    engine.quitting.Add([engine = &engine] { CacheByEngine().erase(engine); });
    return *cache;
}

void BundleCache::set_folder(fs::path folder) {
    folder_ = std::move(folder);
    ready_ = false;
}

bool BundleCache::ready() {
    // Only success is remembered, so a folder that could not be made is tried again on the next
    // call.
    if (ready_) return true;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The folder's presence decides, not the outcome of making it, since create_directories also
    // returns false when it already exists.
    ready_ = fs::is_directory(folder_, ec);
    return ready_;
}

fs::path BundleCache::FileOf(std::string_view name, const Hash128& hash) const {
    return folder_ / std::string(name) / hash.ToString();
}

bool BundleCache::IsVersionCached(std::string_view name, const Hash128& hash) const {
    if (!IsValidBundleName(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(FileOf(name, hash), ec);
}

void BundleCache::GetCachedVersions(std::string_view name, std::vector<Hash128>& out) const {
    if (!IsValidBundleName(name)) return;
    std::error_code ec;
    std::vector<Hash128> found;
    for (fs::directory_iterator it(folder_ / std::string(name), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Files whose names do not parse as a hash are passed over.
        if (auto hash = Hash128::Parse(it->path().filename().string())) found.push_back(*hash);
    }
    // Only the new entries are sorted; what out already held stays in front untouched.
    std::sort(found.begin(), found.end(),
              [](const Hash128& a, const Hash128& b) { return a.bytes < b.bytes; });
    out.insert(out.end(), found.begin(), found.end());
}

bool BundleCache::Store(std::string_view name, const Hash128& hash, std::span<const std::uint8_t> bytes) {
    if (!IsValidBundleName(name) || !ready()) return false;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A cache can be made again from the server: no wait for the device.
    return AtomicFile::Write(FileOf(name, hash).string(), text, nullptr, AtomicFile::Durability::Unflushed);
}

std::optional<std::vector<std::uint8_t>> BundleCache::Read(std::string_view name, const Hash128& hash,
                                                           std::size_t maxBytes) {
    if (!IsVersionCached(name, hash)) return std::nullopt;
    std::string text;
    const auto status = AtomicFile::Read(FileOf(name, hash).string(), maxBytes, text);
    if (status == AtomicFile::ReadStatus::Ok) {
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        // Store does not wait for the device, so a crash can leave a damaged file; the hash
        // catches it and the file is dropped below.
        if (Hash128::Of(bytes) == hash) return bytes;
    }
    ClearCachedVersion(name, hash);
    return std::nullopt;
}

bool BundleCache::ClearCachedVersion(std::string_view name, const Hash128& hash) {
    if (!IsValidBundleName(name)) return false;
    std::error_code ec;
    return fs::remove(FileOf(name, hash), ec);
}

bool BundleCache::ClearCache() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
    // remove_all takes the folder itself too, so ready() has to make it again.
    ready_ = false;
    return !ec;
}

}  // namespace fox::engine
