/*
 * Writes a small bundle archive to bytes and reads it back, then checks that Decode refuses
 * damaged or inconsistent ones with a telling message. Both tests start from the same two-asset
 * sample: an image without a builder and a scene with one. The refusal cases change one thing
 * each, so the reported error can be tied to that change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bundles/BundleArchiveRecord.h"

namespace fox::platform::bundles {
namespace {

BundleArchive Sample() {
    BundleArchive archive;
    archive.Name = "sample_range";
    archive.Assets.push_back({"albedo", BundleArchiveAssetKind::PNG, {0x89, 'P', 'N', 'G'}, {}});
    archive.Assets.push_back({"SampleRange", BundleArchiveAssetKind::Scene, {'{', '}'}, "MapLayout"});
    return archive;
}

TEST(BundleArchiveRecordTest, AnArchiveReadsBackAsWritten) {
    const auto bytes = Sample().Encode();
    // One record: version, name, assets (name, kind, bytes, builder).
    EXPECT_EQ(bytes[0], 0x93);
    // The byte before is a MessagePack array header, 0x90 plus 3 elements, and this one is version
    // 1 stored as a single-byte integer.
    EXPECT_EQ(bytes[1], 0x01);
    std::string error;
    const auto read = BundleArchive::Decode(bytes, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Version, 1);
    EXPECT_EQ(read->Name, "sample_range");
    ASSERT_EQ(read->Assets.size(), 2u);
    EXPECT_EQ(read->Assets[0].Bytes, (rt::Bytes{0x89, 'P', 'N', 'G'}));
    EXPECT_EQ(read->Assets[1].Kind, BundleArchiveAssetKind::Scene);
    EXPECT_EQ(read->Assets[1].Builder, "MapLayout");
    // Encoding the decoded archive again also covers the fields not compared one by one above.
    EXPECT_EQ(read->Encode(), bytes);
}

TEST(BundleArchiveRecordTest, ArchivesThatCannotBeUsedAreRefused) {
    // Each call edits a fresh sample, so changes never add up between cases. Encode has to write
    // the inconsistent archive as given, since the refusal is expected from Decode.
    auto edited = [](auto edit) {
        BundleArchive archive = Sample();
        edit(archive);
        return archive.Encode();
    };
    std::vector<std::uint8_t> trailing = Sample().Encode();
    // 0xc0 is a complete MessagePack nil, so the tail is a well-formed value and is refused only
    // for following the archive.
    trailing.push_back(0xc0);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"nothing", {}, "no archive: "},
        {"no record", {0x01}, "no archive: "},
        {"trailing bytes", trailing, "bytes after the archive"},
        {"another version", edited([](BundleArchive& a) { a.Version = 2; }), "archive version 2"},
        {"unknown kind",
         edited([](BundleArchive& a) { a.Assets[0].Kind = static_cast<BundleArchiveAssetKind>(4); }),
         "asset albedo of unknown kind 4"},
        {"no name", edited([](BundleArchive& a) { a.Assets[0].Name.clear(); }), "an asset without a name"},
        {"a name twice", edited([](BundleArchive& a) { a.Assets[1].Name = "albedo"; }),
         "two assets named albedo"},
        {"a scene without builder", edited([](BundleArchive& a) { a.Assets[1].Builder.clear(); }),
         "scene SampleRange without a builder"},
        {"an image with one", edited([](BundleArchive& a) { a.Assets[0].Builder = "MapLayout"; }),
         "asset albedo with a builder"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BundleArchive::Decode(c.bytes, &error)) << c.what;
        // Only the start is compared, as "no archive: " is followed by further detail.
        EXPECT_TRUE(error.starts_with(c.error)) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace fox::platform::bundles
