#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/bundles/AssetBundle.h"
#include "rendering/icons/IconRenderRecords.h"

namespace fox::rendering {

// Every item icon a client knows, by item hash and render type: in memory, one file each under the
// persistent data folder's "ItemRenderers/", and the pre-rendered ones a bundle brings. What is kept in
// memory is kept per persistent data folder, so each client of a process has its own. Main thread.
class RenderResultsCache {
public:
    // The format version written into new names.
    static constexpr std::int32_t Version = 2;
    // Icons kept in memory; the least recently used goes first and is read again from its file.
    static constexpr std::size_t kMaxResults = 1024;
    // A stored icon larger than this a side is refused.
    static constexpr int kMaxIconSide = 2048;
    static constexpr const char* kCantDeserialize = "Cant deserialize: ";

    using Callback = std::function<void(const RenderResultPtr&)>;

    // The persistent data folder followed by "/ItemRenderers/".
    static std::string Folder();
    // "<hash>_<type name>_2".
    static std::string BuildObjectName(std::int32_t id, matchnet::ItemRenderType type);

    // True when the icon was found in memory or in its file and handed to the callback (before this
    // returns). A file that does not decode, holds another icon than its name says or an oversized
    // image is refused with "Cant deserialize: <path>" and the lookup misses.
    static bool TryProcessViaCache(std::int32_t id, matchnet::ItemRenderType type, const Callback& callback);
    // Writes the icon's file (replacing one there) and keeps it in memory.
    static void Save(const RenderResultPtr& result);
    // Takes one pre-rendered icon from an open bundle, copied so that it outlives the bundle; a name
    // that is no "<hash>_<type name>_<version>" is skipped with a warning. These have no file and stay.
    static void CacheFromBundles(engine::AssetBundle* bundle, std::string_view assetName);

    // The current data folder's icons in memory now, bundle ones included.
    static std::size_t Count();
    // Forgets every icon in memory, every folder's (the files stay).
    static void Clear();
};

}  // namespace fox::rendering
