/*
 * Pins down the icon cache: Save puts an icon in memory and in a file under the data folder, and
 * TryProcessViaCache asks memory first, then the file, calling back only on a hit. Clear empties
 * memory and leaves the files, while deleting a file leaves memory, which is how the tests tell
 * the two sources apart. Memory is bounded and kept separately for each data folder. Icons from
 * asset bundles enter memory without a file, under an id, type and version taken from their names.
 */
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "match-network/items/SerializableRenderResult.h"
#include "platform/codec/MessagePackSerializer.h"
#include "rendering/icons/ItemRenderHash.h"
#include "rendering/icons/RenderResultsCache.h"
#include "rendering/tests/IconRequestTestSupport.h"

namespace fox::rendering {
namespace {

using matchnet::ItemRenderType;

// Stream buffer iterators deliver the raw bytes, whitespace included, which a formatted read would
// skip. A file that cannot be opened gives an empty vector, which the size check in the calling
// test catches.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
// Builds the stored form of an icon without going through the cache, so a test can put a
// well-formed record under a name it does not belong to.
std::vector<std::uint8_t> Stored(const RenderResultPtr& icon) {
    return platform::MessagePackSerializer::Serialize(*matchnet::SerializableRenderResult::Build(*icon));
}

using RenderResultsCacheTest = testing::IconRequestTest;

// The expected values are literals, since comparing two calls within one run would not notice a
// hash that differs between runs.
TEST_F(RenderResultsCacheTest, ItemHashesAreFixedAcrossRuns) {
    EXPECT_EQ(ItemRenderHash::H(""), 371857150);
    EXPECT_EQ(ItemRenderHash::H("abc"), 1099313834);
    // This is the base-31 sum over the characters: 97 * 31 * 31 + 98 * 31 + 99 = 96354.
    EXPECT_EQ(ItemRenderHash::J("abc"), 96354);
    EXPECT_EQ(ItemRenderHash::Of(battle::BodyPartConstructionData{"abc", ""}), -1659072094);
    EXPECT_EQ(ItemRenderHash::Of(battle::BodyPartConstructionData{"abc", "abc"}), -593845496);
    EXPECT_EQ(ItemRenderHash::Of(matchnet::UpgradeConstructData{"abc"}), 96354);
    matchnet::protocol::WeaponConstructData weapon(nullptr, {});
    weapon.BodyPath = "abc";
    weapon.UpgradesPaths = {"abc", "abc"};
    EXPECT_EQ(ItemRenderHash::Of(weapon), 504427766);
    EXPECT_EQ(RenderResultsCache::BuildObjectName(-123, ItemRenderType::Medium), "-123_Medium_2");
}

TEST_F(RenderResultsCacheTest, AnIconIsFoundByItemAndTypeInMemoryThenInItsFile) {
    RenderResultsCache::Save(Icon(7, ItemRenderType::Small));
    int calls = 0;
    EXPECT_FALSE(RenderResultsCache::TryProcessViaCache(7, ItemRenderType::Big, [&](auto&) { ++calls; }));
    EXPECT_EQ(calls, 0);

    RenderResultsCache::Save(Icon(7, ItemRenderType::Big, 3, 1));
    EXPECT_TRUE(std::filesystem::is_regular_file(RenderResultsCache::Folder() + "7_Big_2"));
    RenderResultsCache::Clear();
    std::vector<std::string> order;
    RenderResultPtr first;
    EXPECT_TRUE(RenderResultsCache::TryProcessViaCache(7, ItemRenderType::Big, [&](const RenderResultPtr& r) {
        order.push_back("answered");
        first = r;
    }));
    order.push_back("returned");
    // The callback has run before the call returns, so a caller may use what it stored straight
    // away.
    EXPECT_EQ(order, (std::vector<std::string>{"answered", "returned"}));
    ASSERT_TRUE(first && first->Texture);
    EXPECT_EQ(first->Texture->width(), 3);
    EXPECT_EQ(first->Version, 2);

    // Once read, the file is not needed again.
    std::filesystem::remove(RenderResultsCache::Folder() + "7_Big_2");
    RenderResultPtr second;
    EXPECT_TRUE(RenderResultsCache::TryProcessViaCache(7, ItemRenderType::Big, [&](auto& r) { second = r; }));
    // Compares the pointers: reading the file put that very result into memory, and the second
    // lookup hands it out again.
    EXPECT_EQ(second, first);
}

// Two clients of one process each have their data folder; neither answers with the other's icons.
TEST_F(RenderResultsCacheTest, EachDataFolderKeepsItsOwnIconsInMemory) {
    RenderResultsCache::Save(Icon(7, ItemRenderType::Small));
    const std::filesystem::path other = folder_ / "other-client";
    engine().application().SetPersistentDataPath(other.string());
    EXPECT_EQ(RenderResultsCache::Count(), 0u);
    EXPECT_FALSE(RenderResultsCache::TryProcessViaCache(7, ItemRenderType::Small, {}));
    engine().application().SetPersistentDataPath(folder_.string());
    // With the file gone, only memory can answer. The hit shows that switching to the other folder
    // and back did not drop this folder's icons.
    std::filesystem::remove(PathOf(7, ItemRenderType::Small));
    EXPECT_TRUE(RenderResultsCache::TryProcessViaCache(7, ItemRenderType::Small, {}));
}

TEST_F(RenderResultsCacheTest, TheFileIsAFourElementRecordOtherReadersRead) {
    RenderResultsCache::Save(Icon(-123, ItemRenderType::Medium));
    const std::vector<std::uint8_t> bytes = ReadAll(PathOf(-123, ItemRenderType::Medium));
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[0], 0x94);
    // In MessagePack 0x94 opens an array of four and 0xc4 a binary block whose length is the
    // single next byte. The fixed positions used here therefore hold only while the test image
    // encodes to fewer than 256 bytes.
    EXPECT_EQ(bytes[1], 0xc4);
    const std::size_t png = bytes[2];
    ASSERT_EQ(bytes.size(), 3 + png + 4);
    EXPECT_EQ(bytes[3], 0x89);  // the PNG signature
    // The pair 0xd0 0x85 is the id as a signed byte: 0x85 is 133, and 133 - 256 = -123. Then come
    // 1 for Medium and 2 for the version.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 4, bytes.end()),
              (std::vector<std::uint8_t>{0xd0, 0x85, 0x01, 0x02}));

    const msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto array = handle.get().as<std::vector<msgpack::object>>();
    ASSERT_EQ(array.size(), 4u);
    EXPECT_EQ(array[0].type, msgpack::type::BIN);
    EXPECT_EQ(array[0].via.bin.size, png);
    EXPECT_EQ(array[1].as<int>(), -123);
    EXPECT_EQ(array[2].as<int>(), 1);
    EXPECT_EQ(array[3].as<int>(), 2);
}

TEST_F(RenderResultsCacheTest, AFileThatIsNotThisIconIsRefusedAndMisses) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The damaged record announces 0x10 = 16 image bytes and carries one. The next has nil (0xc0)
    // for the image but the right id 5 and type 0. Two are whole records stored under the wrong
    // name, and the last is one pixel over the width limit.
    const std::vector<Case> cases = {
        {"damaged", {0x94, 0xc4, 0x10, 0x89}},
        {"no image", {0x94, 0xc0, 0x05, 0x00, 0x02}},
        {"another id", Stored(Icon(6, ItemRenderType::Small))},
        {"another type", Stored(Icon(5, ItemRenderType::Big))},
        {"too wide", Stored(Icon(5, ItemRenderType::Small, RenderResultsCache::kMaxIconSide + 1, 1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Log and memory are emptied for every case, so the single error line belongs to this case
        // and the lookup has to go to the file.
        log().Clear();
        RenderResultsCache::Clear();
        // WriteAll opens a file but makes no folder, so the folder has to exist first.
        std::filesystem::create_directories(RenderResultsCache::Folder());
        const std::string path = PathOf(5, ItemRenderType::Small);
        WriteAll(path, c.bytes);
        int calls = 0;
        EXPECT_FALSE(
            RenderResultsCache::TryProcessViaCache(5, ItemRenderType::Small, [&](auto&) { ++calls; }));
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(log().Lines(engine::LogType::Error), engine::testing::Lines{"Cant deserialize: " + path});
        EXPECT_EQ(RenderResultsCache::Count(), 0u);
    }
}

TEST_F(RenderResultsCacheTest, TheLeastRecentlyUsedIconLeavesMemoryAndComesBackFromItsFile) {
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(RenderResultsCache::kMaxResults); ++id)
        RenderResultsCache::Save(Icon(id, ItemRenderType::Small, 1, 1));
    // Touching the first keeps it; the second is now the oldest.
    EXPECT_TRUE(RenderResultsCache::TryProcessViaCache(0, ItemRenderType::Small, {}));
    RenderResultsCache::Save(Icon(-1, ItemRenderType::Small, 1, 1));
    EXPECT_EQ(RenderResultsCache::Count(), RenderResultsCache::kMaxResults);
    // With both files gone only memory can answer: 0 is still held, while 1 was pushed out by the
    // save of -1 and misses.
    std::filesystem::remove(PathOf(0, ItemRenderType::Small));
    std::filesystem::remove(PathOf(1, ItemRenderType::Small));
    EXPECT_TRUE(RenderResultsCache::TryProcessViaCache(0, ItemRenderType::Small, {}));
    EXPECT_FALSE(RenderResultsCache::TryProcessViaCache(1, ItemRenderType::Small, {}));
    EXPECT_TRUE(RenderResultsCache::TryProcessViaCache(2, ItemRenderType::Small, {}));
}

TEST_F(RenderResultsCacheTest, BundleIconsAnswerWithoutFilesAndOutliveTheirBundle) {
    const std::vector<std::uint8_t> png = Icon(0, ItemRenderType::Small, 4, 2)->Texture->EncodeToPNG();
    engine::BundleArchiveData archive{1, "imagerenderers", {}};
    // The first two names parse as id, type and version. The others fail on one part each: icon is
    // no number, Tiny is no render type, and 9_Small has no version. So two icons are counted and
    // three warnings logged.
    for (const char* name : {"-123_Medium_2", "55_Big_1", "icon_Small_2", "9_Tiny_2", "9_Small"})
        archive.assets.push_back({name, engine::BundleAssetKind::PNG, png, {}});
    engine::AssetBundle* bundle = engine::AssetBundle::Open(archive, engine());
    for (const std::string& name : bundle->GetAllAssetNames())
        RenderResultsCache::CacheFromBundles(bundle, name);
    // The bundle is unloaded and a frame run before any lookup, so the cache has to hold textures
    // that do not depend on the bundle's assets.
    bundle->Unload(true);
    Frame();

    EXPECT_EQ(RenderResultsCache::Count(), 2u);
    EXPECT_EQ(log().Lines(engine::LogType::Warning),
              (engine::testing::Lines{"Not an icon name: icon_Small_2", "Not an icon name: 9_Tiny_2",
                                      "Not an icon name: 9_Small"}));
    RenderResultPtr found;
    EXPECT_TRUE(
        RenderResultsCache::TryProcessViaCache(-123, ItemRenderType::Medium, [&](auto& r) { found = r; }));
    ASSERT_TRUE(found && found->Texture);
    EXPECT_EQ(found->Texture->width(), 4);
    EXPECT_EQ(found->Texture->GetPixel32(3, 1), engine::Color32(200, 100, 50, 255));
    EXPECT_TRUE(RenderResultsCache::TryProcessViaCache(55, ItemRenderType::Big, [&](auto& r) { found = r; }));
    // The version comes from the name 55_Big_1, not from the 2 that saved icons carry.
    EXPECT_EQ(found->Version, 1);
    EXPECT_FALSE(std::filesystem::exists(PathOf(-123, ItemRenderType::Medium)));
}

}  // namespace
}  // namespace fox::rendering
