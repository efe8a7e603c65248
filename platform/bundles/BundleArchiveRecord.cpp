/*
 * Writes a bundle archive as one MessagePack record and reads it back under the same limits.
 * Decoding tests the size, deserializes, requires that the record used up the input, and then
 * applies Check; a refusal gives nullopt and a reason. Encode does not run Check.
 */
#include "platform/bundles/BundleArchiveRecord.h"

#include <exception>
#include <set>
#include <string_view>

#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/RecordCodec.h"

namespace fox::platform::bundles {

FOX_RECORD_CODEC(BundleArchiveAsset)
FOX_RECORD_CODEC(BundleArchive)

namespace {

MessagePackSerializerOptions ArchiveOptions() {
    MessagePackSerializerOptions options;
    options.MaxDepth = 8;
    // The assets' bytes are the archive's bulk: a copy of each.
    options.Budget.MaxBytes = 2 * kMaxArchiveBytes;
    return options;
}

// Why the archive cannot be used; empty when it can.
std::string Check(const BundleArchive& archive) {
    if (archive.Version != kArchiveVersion) return "archive version " + std::to_string(archive.Version);
    // The views point into the asset names, which stay in place because the archive is const here.
    std::set<std::string_view> names;
    for (const BundleArchiveAsset& asset : archive.Assets) {
        if (asset.Name.empty()) return "an asset without a name";
        if (!names.insert(asset.Name).second) return "two assets named " + asset.Name;
        // Enumerations decode without a range test, so a kind of 4 gets this far. Scene has to
        // remain the highest enumerator for this comparison to hold.
        if (static_cast<std::uint8_t>(asset.Kind) > static_cast<std::uint8_t>(BundleArchiveAssetKind::Scene))
            return "asset " + asset.Name + " of unknown kind " + std::to_string(static_cast<int>(asset.Kind));
        // Equal sides mean a mismatch: a scene with no builder gives true == true, an image with
        // one gives false == false. A text without a builder gives false == true and passes.
        if ((asset.Kind == BundleArchiveAssetKind::Scene) == asset.Builder.empty())
            return asset.Builder.empty() ? "scene " + asset.Name + " without a builder"
                                         : "asset " + asset.Name + " with a builder";
    }
    return {};
}

}  // namespace

std::vector<std::uint8_t> BundleArchive::Encode() const {
    return MessagePackSerializer::Serialize(*this, ArchiveOptions());
}

std::optional<BundleArchive> BundleArchive::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<BundleArchive> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (bytes.size() > kMaxArchiveBytes)
        return fail("archive longer than " + std::to_string(kMaxArchiveBytes) + " bytes");
    try {
        size_t read = 0;
        BundleArchive archive =
            MessagePackSerializer::Deserialize<BundleArchive>(bytes, read, ArchiveOptions());
        if (read != bytes.size()) return fail("bytes after the archive");
        if (std::string why = Check(archive); !why.empty()) return fail(std::move(why));
        return archive;
    } catch (const MessagePackSerializationException& e) {
        return fail(std::string("no archive: ") + e.what());
    } catch (const std::exception& e) {
        // Other standard exceptions, such as a failed allocation, also end as a refusal.
        return fail(std::string("no archive: ") + e.what());
    }
}

}  // namespace fox::platform::bundles
