#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fox::engine {

// What a bundle's asset holds.
enum class BundleAssetKind : std::uint8_t {
    PNG = 0,    // an image: a Texture2D
    Text = 1,   // a TextAsset
    JSON = 2,   // a data asset (its class named in "$type", or the one asked for), or its text
    Scene = 3,  // a scene: `builder` names the scene builder that makes it from the bytes
};

struct BundleAssetData {
    std::string name;
    BundleAssetKind kind = BundleAssetKind::Text;
    std::vector<std::uint8_t> bytes;
    std::string builder;
};

// A bundle archive as read: its format version, the bundle's name and its assets.
struct BundleArchiveData {
    int version = 0;
    std::string name;
    std::vector<BundleAssetData> assets;
};

// The archive's bytes are a record of the codec, which sits above the engine: the layer that declares
// it installs the reader here (process-wide, once; the format has no state).
class BundleArchiveFormat {
public:
    // nullopt with `error` set when the bytes are no archive.
    using Reader =
        std::function<std::optional<BundleArchiveData>(std::span<const std::uint8_t>, std::string& error)>;

    static void SetReader(Reader reader);
    static bool HasReader();
    // Without a reader every archive fails to read.
    static std::optional<BundleArchiveData> Read(std::span<const std::uint8_t> bytes, std::string& error);
};

// Bundle names as the cache files and the server's addresses take them: 1 to 128 of lower-case
// letters, digits, '_', '-' and '.', neither "." nor holding "..".
bool IsValidBundleName(std::string_view name);

}  // namespace fox::engine
