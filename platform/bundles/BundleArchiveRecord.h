#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::platform::bundles {

// The archive format's version this code writes and reads.
inline constexpr std::int32_t kArchiveVersion = 1;
// The largest archive either side handles; a longer one is refused before it is read.
inline constexpr std::size_t kMaxArchiveBytes = std::size_t{256} << 20;

// What an asset holds: PNG 0, Text 1, JSON 2, Scene 3 (the engine's BundleAssetKind).
enum class BundleArchiveAssetKind : std::uint8_t { PNG = 0, Text = 1, JSON = 2, Scene = 3 };

struct BundleArchiveAsset {
    FOX_STRUCT(BundleArchiveAsset, "Bundles.BundleArchiveAsset")
    std::string Name;
    BundleArchiveAssetKind Kind = BundleArchiveAssetKind::Text;
    rt::Bytes Bytes;
    // A scene's builder: the name a scene builder is registered under; empty for the other kinds.
    std::string Builder;
    FOX_RECORD(BundleArchiveAsset, FOX_KEY(0, Name), FOX_KEY(1, Kind), FOX_KEY(2, Bytes), FOX_KEY(3, Builder))
};

// A bundle archive: data only (images, texts, JSON assets and the data of scenes a registered
// builder makes), one MessagePack record.
struct BundleArchive {
    FOX_STRUCT(BundleArchive, "Bundles.BundleArchive")
    std::int32_t Version = kArchiveVersion;
    std::string Name;
    std::vector<BundleArchiveAsset> Assets;
    FOX_RECORD(BundleArchive, FOX_KEY(0, Version), FOX_KEY(1, Name), FOX_KEY(2, Assets))

    std::vector<std::uint8_t> Encode() const;
    // The archive of the bytes; nullopt with `error` set when they are none: too long, no record,
    // bytes after it, another version, an unknown kind, an asset without a name or a name twice, a
    // scene without a builder or another asset with one.
    static std::optional<BundleArchive> Decode(std::span<const std::uint8_t> bytes,
                                               std::string* error = nullptr);
};

}  // namespace fox::platform::bundles
