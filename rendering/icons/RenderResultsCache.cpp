/*
 * Keeps finished icons by item id and render type, in memory and as files in the persistent data
 * folder. TryProcessViaCache looks in memory first, then on disk, and a file it reads is kept in
 * memory for the next request. Save writes the file and keeps the icon as the most recent. Icons
 * from bundles are held apart and answer only when no recent one does. The stores are static, one
 * per folder, and the current folder picks the store at each call.
 */
#include "rendering/icons/RenderResultsCache.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/render/Texture2D.h"
#include "match-network/items/SerializableRenderResult.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::rendering {

namespace {

namespace fs = std::filesystem;

using IconCacheKey = std::pair<std::int32_t, matchnet::ItemRenderType>;

// A file larger than a stored icon of the largest size could be is not read.
constexpr std::uintmax_t kMaxIconFileBytes =
    4u * RenderResultsCache::kMaxIconSide * RenderResultsCache::kMaxIconSide + (1u << 20);

struct IconCacheKeyHash {
    // The casts make large or negative ids wrap instead of overflowing a signed product. Id 10
    // with a type of value 1 gives 3970 ^ 1 = 3971.
    std::size_t operator()(const IconCacheKey& key) const {
        return static_cast<std::uint32_t>(key.first) * 397u ^ static_cast<std::uint32_t>(key.second);
    }
};

// The icons read or rendered, most recently used first, and the bundle's, which have no file to be
// read again from.
struct IconResultsStore {
    std::list<RenderResultPtr> recent;
    // Has one entry for each node of `recent`. List iterators stay valid while other nodes come
    // and go, which is what lets them be stored here.
    std::unordered_map<IconCacheKey, std::list<RenderResultPtr>::iterator, IconCacheKeyHash> byKey;
    // Not counted against kMaxResults and never pushed out by newer icons.
    std::map<IconCacheKey, RenderResultPtr> bundled;

    void Keep(const RenderResultPtr& result) {
        const IconCacheKey key{result->Id, result->RenderType};
        // The old node has to go first: with two nodes for one key, evicting the older would erase
        // the index entry of the newer.
        if (auto it = byKey.find(key); it != byKey.end()) recent.erase(it->second);
        recent.push_front(result);
        byKey[key] = recent.begin();
        while (recent.size() > RenderResultsCache::kMaxResults) {
            // The key is read from the last node, so the index entry goes before the node does. A
            // requester still holding the icon keeps it alive.
            byKey.erase({recent.back()->Id, recent.back()->RenderType});
            recent.pop_back();
        }
    }
    RenderResultPtr Find(const IconCacheKey& key) {
        if (auto it = byKey.find(key); it != byKey.end()) {
            // Splicing moves the node without invalidating its iterator, so byKey needs no update
            // and the next line can still use it.
            recent.splice(recent.begin(), recent, it->second);
            return *it->second;
        }
        // Reached only when no recent icon has the key, so a rendered icon takes precedence over
        // the bundle's.
        if (auto it = bundled.find(key); it != bundled.end()) return it->second;
        return nullptr;
    }
};

// One store per persistent data folder: the clients one process runs each have their own folder, and
// one client's icons (its world's textures) must not answer another's.
std::map<std::string, IconResultsStore>& IconStores() {
    static std::map<std::string, IconResultsStore> stores;
    return stores;
}

IconResultsStore& IconStore() {
    // The first use of a folder creates its empty store.
    return IconStores()[RenderResultsCache::Folder()];
}

std::optional<matchnet::ItemRenderType> RenderTypeNamed(std::string_view name) {
    for (matchnet::ItemRenderType type : matchnet::kItemRenderTypes)
        if (matchnet::ItemRenderTypeName(type) == name) return type;
    return std::nullopt;
}

std::optional<std::int32_t> IconNameNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits: "12" and "-5" pass, while "12a", "+5", an empty
    // text and "2147483648" do not.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The width and height a PNG's header announces, read before anything is decoded.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSizeOf(const std::vector<std::uint8_t>& png) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: 8 of signature, 8 of chunk length and name, then 4 each
    // for width and height.
    if (png.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin()))
        return std::nullopt;
    // PNG numbers are stored high byte first: the bytes 0, 0, 1, 0 make 256.
    auto word = [&png](std::size_t at) {
        return static_cast<std::uint32_t>(png[at]) << 24 | static_cast<std::uint32_t>(png[at + 1]) << 16 |
               static_cast<std::uint32_t>(png[at + 2]) << 8 | static_cast<std::uint32_t>(png[at + 3]);
    };
    return std::pair{word(16), word(20)};
}

// The icon stored at `path` for (id, type); null when it cannot be taken.
RenderResultPtr ReadIconFile(const fs::path& path, std::int32_t id, matchnet::ItemRenderType type) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // Tested before the buffer is made, so an oversized file costs no memory.
    if (error || size > kMaxIconFileBytes) return nullptr;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream file(path, std::ios::binary);
    // Also fails when the file has become shorter since its size was taken.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return nullptr;
    std::shared_ptr<matchnet::SerializableRenderResult> stored;
    try {
        stored = platform::MessagePackSerializer::Deserialize<matchnet::SerializableRenderResult>(bytes);
    } catch (const std::exception&) {
        return nullptr;
    }
    // A file holding another icon than its name says would answer for the wrong item.
    if (!stored || stored->Texture.IsNull() || stored->Id != id || stored->RenderType != type) return nullptr;
    // A small file can announce a huge picture, so the announced sides are checked before
    // LoadImage decodes it.
    const auto announced = PngSizeOf(*stored->Texture);
    if (!announced || announced->first > RenderResultsCache::kMaxIconSide ||
        announced->second > RenderResultsCache::kMaxIconSide)
        return nullptr;
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
    if (!texture->LoadImage(*stored->Texture)) return nullptr;
    texture->Apply();
    return std::make_shared<matchnet::RenderResult>(std::move(texture), stored->Id, stored->RenderType,
                                                    stored->Version);
}

}  // namespace

std::string RenderResultsCache::Folder() {
    return engine::Application::Current().persistentDataPath() + "/ItemRenderers/";
}

// With Version in the name, files written under another Version are simply not found. Id 42, a
// type named Small and a Version of 3 give "42_Small_3", the same three-part form CacheFromBundles
// takes apart.
std::string RenderResultsCache::BuildObjectName(std::int32_t id, matchnet::ItemRenderType type) {
    return std::to_string(id) + "_" + std::string(matchnet::ItemRenderTypeName(type)) + "_" +
           std::to_string(Version);
}

// On true the callback has already run, before the return. On false it has not been called, and
// the icon has to come from elsewhere.
bool RenderResultsCache::TryProcessViaCache(std::int32_t id, matchnet::ItemRenderType type,
                                            const Callback& callback) {
    RenderResultPtr result = IconStore().Find({id, type});
    if (!result) {
        const std::string folder = Folder();
        std::error_code error;
        fs::create_directories(folder, error);
        const fs::path path = folder + BuildObjectName(id, type);
        // An absent file is the ordinary miss and is not logged, unlike a file that is there but
        // cannot be taken.
        if (!fs::is_regular_file(path, error)) return false;
        result = ReadIconFile(path, id, type);
        if (!result) {
            // The file stays where it is; a later Save of the same icon overwrites it.
            core::ConsoleLog::LogError(kCantDeserialize + path.string());
            return false;
        }
        IconStore().Keep(result);
    }
    if (callback) callback(result);
    return true;
}

void RenderResultsCache::Save(const RenderResultPtr& result) {
    if (!result) return;
    const auto stored = matchnet::SerializableRenderResult::Build(*result);
    const std::vector<std::uint8_t> bytes = platform::MessagePackSerializer::Serialize(*stored);
    const std::string folder = Folder();
    std::error_code error;
    fs::create_directories(folder, error);
    const std::string path = folder + BuildObjectName(result->Id, result->RenderType);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed write is only logged: the icon is still kept in memory and can answer until it is
    // evicted.
    if (!file) core::ConsoleLog::LogError("Cant write " + path);
    IconStore().Keep(result);
}

void RenderResultsCache::CacheFromBundles(engine::AssetBundle* bundle, std::string_view assetName) {
    auto* texture = bundle ? bundle->LoadAsset<engine::Texture2D>(assetName) : nullptr;
    // A missing bundle or texture is passed over without a log entry.
    if (!texture) return;
    const std::string name = texture->name();
    // The parts are views into `name`, which therefore has to outlive them.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = name.find('_', start);
        // Takes the rest of the name when no further underscore follows. Empty parts are kept, so
        // "42__3" also has three parts and is turned down for its type.
        parts.push_back(std::string_view(name).substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const auto id = parts.size() == 3 ? IconNameNumber(parts[0]) : std::nullopt;
    const auto type = parts.size() == 3 ? RenderTypeNamed(parts[1]) : std::nullopt;
    const auto version = parts.size() == 3 ? IconNameNumber(parts[2]) : std::nullopt;
    if (!id || !type || !version) {
        core::ConsoleLog::LogWarning("Not an icon name: " + name);
        return;
    }
    // The bundle's own texture goes when the bundle closes.
    auto copy = std::make_shared<engine::Texture2D>(texture->width(), texture->height(),
                                                    engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < texture->height(); ++y)
        for (int x = 0; x < texture->width(); ++x) copy->SetPixel32(x, y, texture->GetPixel32(x, y));
    copy->set_name(name);
    // Assignment replaces: when two bundles bring the same id and type, the later one stays.
    IconStore().bundled[{*id, *type}] =
        std::make_shared<matchnet::RenderResult>(std::move(copy), *id, *type, *version);
}

std::size_t RenderResultsCache::Count() {
    const IconResultsStore& store = IconStore();
    // An icon held both as recent and from a bundle counts twice.
    return store.recent.size() + store.bundled.size();
}

void RenderResultsCache::Clear() {
    // Drops the stores of all folders, not just the current one. Files stay on disk and can be
    // read again, but bundle icons return only through CacheFromBundles.
    IconStores().clear();
}

}  // namespace fox::rendering
