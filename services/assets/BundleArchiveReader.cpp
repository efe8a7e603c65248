/*
 * Gives the engine a reader that decodes archive bytes with the platform codec and moves the
 * result into the engine's own data type.
 */
#include "services/assets/BundleArchiveReader.h"

#include <utility>

#include "engine/bundles/BundleArchive.h"
#include "platform/bundles/BundleArchiveRecord.h"

namespace fox::services::assets {

void InstallBundleArchiveReader() {
    // A reader already in place stays, so repeated calls change nothing.
    if (engine::BundleArchiveFormat::HasReader()) return;
    engine::BundleArchiveFormat::SetReader([](std::span<const std::uint8_t> bytes, std::string& error)
                                               -> std::optional<engine::BundleArchiveData> {
        auto archive = platform::bundles::BundleArchive::Decode(bytes, &error);
        if (!archive) return std::nullopt;
        engine::BundleArchiveData data;
        data.version = archive->Version;
        data.name = std::move(archive->Name);
        data.assets.reserve(archive->Assets.size());
        for (auto& asset : archive->Assets) {
            // The kind is carried over by number, so both sides must number their asset kinds
            // alike.
            data.assets.push_back({std::move(asset.Name), static_cast<engine::BundleAssetKind>(asset.Kind),
                                   std::move(asset.Bytes), std::move(asset.Builder)});
        }
        return data;
    });
}

}  // namespace fox::services::assets
