/*
 * Exercises the folder-backed asset caches against prefabs registered in memory: loading on first
 * read, unloading, failed loads, and a container that builds its caches from a table of rows. The
 * fixture's Prefabs puts named assets into the engine's resources, and Failure turns a thrown
 * exception into its text, so the tests can compare messages as well as state. Registered assets
 * add up within a test, so the order of registering, loading and probing decides what each check
 * sees.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "services/resources/ResourceCacheContainer.h"
#include "services/resources/ResourceCacheProvider.h"
#include "services/resources/ResourceCaches.h"

namespace fox::services::resources::testing {
namespace resource_cache_tests {

// The numbers matter as well as the names: a failed SpriteSheetCache lookup reports the number, so
// Smoke appears as 1 in its message.
enum class CacheTestEffect { Spark = 0, Smoke = 1 };

}  // namespace resource_cache_tests
}  // namespace fox::services::resources::testing

namespace fox::shared {
// A specialization has to stand in a namespace that encloses the primary template, and before the
// first use that would instantiate it, so the test namespace is closed and reopened around this
// one.
template <>
struct EnumNames<services::resources::testing::resource_cache_tests::CacheTestEffect> {
    using E = services::resources::testing::resource_cache_tests::CacheTestEffect;
    // The count is written by hand. A new member needs its own pair and a larger count; a count
    // larger than the list leaves a pair with an empty name and value 0, which is Spark.
    static constexpr std::array<std::pair<std::string_view, E>, 2> Values{
        {{"Spark", E::Spark}, {"Smoke", E::Smoke}}};
};
}  // namespace fox::shared

namespace fox::services::resources::testing {
namespace resource_cache_tests {

using GameObject = ::fox::engine::GameObject;

class ResourceCacheTest : public ::fox::engine::testing::EngineTest {
protected:
    // Each name is registered at folder/name, so Dust becomes "Prefabs/Effects/Dust". The empty
    // callback adds no components, which the container test relies on when it expects no visual
    // effects.
    void Prefabs(const std::string& folder, std::vector<std::string> names) {
        for (const auto& name : names)
            engine().resources().RegisterPrefab(folder + "/" + name, [](GameObject&) {});
    }
    // Returns "(no failure)" when the call ends normally, so a missing exception shows as a plain
    // text mismatch. Anything not derived from std::exception passes through to the test
    // framework.
    template <class F>
    static std::string Failure(F&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "(no failure)";
    }
};

// A folder's assets by name, in the folder's order; probing does not load, a read does, an unload
// forgets them until the next read loads the folder again.
TEST_F(ResourceCacheTest, ANameCacheLoadsItsFolderOnFirstRead) {
    Prefabs("Prefabs/Effects", {"Blood", "Dust", "Spark"});
    NameResourceCache<GameObject> cache("Prefabs/Effects");
    // Has to come before the first Get, which loads the folder.
    EXPECT_FALSE(cache.ContainsKey("Dust")) << "a probe loads nothing";
    EXPECT_FALSE(cache.Loaded());
    GameObject* dust = cache.Get("Dust");
    ASSERT_TRUE(dust);
    EXPECT_EQ(dust->name(), "Dust");
    EXPECT_TRUE(cache.Loaded());
    EXPECT_TRUE(cache.ContainsKey("Dust"));
    EXPECT_EQ(cache.GetLoadedKeys(), (std::vector<std::string>{"Blood", "Dust", "Spark"}));
    const auto objects = cache.GetLoadedObjects();
    ASSERT_EQ(objects.size(), 3u);
    // Objects come in the same order as the keys, and the pointer is the one Get returned.
    EXPECT_EQ(objects[1], dust);
    EXPECT_EQ(objects[2]->name(), "Spark");

    cache.Unload();
    EXPECT_FALSE(cache.Loaded());
    EXPECT_FALSE(cache.ContainsKey("Dust"));
    // Registered after the unload, so finding Ember needs a fresh read. The three earlier names
    // are still registered, which makes 3 + 1 = 4 keys.
    Prefabs("Prefabs/Effects", {"Ember"});
    EXPECT_EQ(cache.Get("Ember")->name(), "Ember") << "the folder is read again";
    EXPECT_EQ(cache.GetLoadedKeys().size(), 4u);

    const std::string missing = "There is no key <b> Fog </b> in <b> NameResourceCache </b>";
    EXPECT_EQ(Failure([&] { cache.Get("Fog"); }), missing);
    ::fox::engine::Object::DestroyImmediate(cache.Get("Blood"));
    // The inner Get of the line above still succeeded; once the object is destroyed, the same key
    // fails with the text used for a key that never existed.
    EXPECT_EQ(Failure([&] { cache.Get("Blood"); }),
              "There is no key <b> Blood </b> in <b> NameResourceCache </b>")
        << "a destroyed asset is no asset";
}

TEST_F(ResourceCacheTest, AnEmptyFolderLoadsAndHoldsNoKey) {
    NameResourceCache<GameObject> cache("Prefabs/Nothing");
    cache.Load();
    EXPECT_TRUE(cache.Loaded());
    EXPECT_TRUE(cache.GetLoadedKeys().empty());
    EXPECT_EQ(Failure([&] { cache.Get("x"); }), "There is no key <b> x </b> in <b> NameResourceCache </b>");
    SpriteSheetCache sheet("Sprites/Nothing");
    EXPECT_EQ(Failure([&] { sheet.Get(CacheTestEffect::Smoke); }),
              "There is no key <b> 1 </b> in <b> SpriteSheetCache </b>")
        << "an enumeration value is looked up by its number";
}

// Assets keyed by the enumeration member they are named after; an asset that names no member, or a
// key met twice, fails the load, which keeps nothing.
TEST_F(ResourceCacheTest, AnEnumCacheKeysByMemberAndRefusesWhatItCannotKey) {
    Prefabs("Prefabs/Enum", {"Smoke", "Spark"});
    EnumCache<CacheTestEffect, GameObject> cache("Prefabs/Enum");
    EXPECT_EQ(cache.Get(CacheTestEffect::Spark)->name(), "Spark");
    // Smoke comes first although Spark has the lower number: the order is not the enumeration's.
    EXPECT_EQ(cache.GetLoadedKeys(), (std::vector<std::string>{"Smoke", "Spark"}));

    // Joins Smoke and Spark in the same folder. Names are matched by case, so this one asset fails
    // the whole load, and the valid Smoke is not kept either.
    Prefabs("Prefabs/Enum", {"spark"});
    EnumCache<CacheTestEffect, GameObject> wrong("Prefabs/Enum");
    EXPECT_NE(Failure([&] { wrong.Load(); }).find("the asset spark names no member"), std::string::npos);
    EXPECT_FALSE(wrong.Loaded());
    EXPECT_FALSE(wrong.ContainsKey(CacheTestEffect::Smoke)) << "nothing kept";

    // The second Spark lies in a subfolder: a load reaches nested folders too, and the key is only
    // the last part of the path.
    Prefabs("Prefabs/Twice", {"Spark"});
    Prefabs("Prefabs/Twice/Again", {"Spark"});
    NameResourceCache<GameObject> twice("Prefabs/Twice");
    EXPECT_NE(Failure([&] { twice.Load(); }).find("the key Spark is already in NameResourceCache"),
              std::string::npos);
    EXPECT_FALSE(twice.Loaded());
    EXPECT_FALSE(twice.ContainsKey("Spark"));
}

// Can be built from a folder path as a cache can, so it fits into a row and is refused only at run
// time.
struct NotACache {
    explicit NotACache(const std::string&) {}
};

class BrokenCaches final : public ResourceCacheContainer {
public:
    std::shared_ptr<NameResourceCache<GameObject>> Good;
    std::shared_ptr<NotACache> Bad;

protected:
    const std::vector<Row>& Rows() const override {
        static const std::vector<Row> rows{
            MakeRow<BrokenCaches, &BrokenCaches::Good>("Good", "Prefabs/Effects", false),
            MakeRow<BrokenCaches, &BrokenCaches::Bad>("Bad", "Prefabs/Effects", true)};
        return rows;
    }
};

// The program's caches: made and loaded by Load, a second Load makes a new container; a row whose
// member is no cache fails the container's start.
TEST_F(ResourceCacheTest, TheContainerMakesItsCachesFromItsTable) {
    Prefabs("Prefabs/Effects", {"Spark"});
    ResourceCaches::Load();
    // Keeps the first container alive, so its address cannot be reused and the inequality below
    // really means a second object.
    const auto first = ResourceCaches::Instance;
    ASSERT_TRUE(first && first->Test1 && first->Test2);
    EXPECT_TRUE(first->Test1->Loaded());
    EXPECT_EQ(first->Test1->Path, "Prefabs/Effects");
    EXPECT_EQ(first->Test1->Get("Spark")->name(), "Spark");
    EXPECT_TRUE(first->Test2->Loaded());
    EXPECT_TRUE(first->Test2->GetLoadedKeys().empty()) << "the sparks carry no visual effect";
    ResourceCaches::Load();
    EXPECT_NE(ResourceCaches::Instance, first);
    // Instance is static and would otherwise carry this test's assets into the next one.
    ResourceCaches::Instance.reset();

    BrokenCaches broken;
    EXPECT_EQ(Failure([&] { broken.Init(); }), "ResourceCacheContainer: Bad is no IResourceCacheProvider");
    // Good was made before the failing row was reached, but it is left unloaded.
    ASSERT_TRUE(broken.Good);
    EXPECT_FALSE(broken.Good->Loaded());
}

}  // namespace resource_cache_tests
}  // namespace fox::services::resources::testing
