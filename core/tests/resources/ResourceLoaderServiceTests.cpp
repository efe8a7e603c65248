/*
 * Tests the resource loader against prefabs registered in a test engine, and the catalogue of
 * asset paths used with it. Plain loads return the shared template, while on-scene loads return a
 * new copy placed under a parent or at a pose. Asynchronous loads deliver the same results through
 * a callback that runs during a later frame step. A missing path or a wrong type shows as null and
 * not as a failure. Paths are a folder and a name joined as they stand, which is why the
 * catalogue's folders must end with a slash.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/resources/ResourceAssetsLibrary.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Transform.h"

namespace fox::core::testing {
namespace {

class Beacon : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(Beacon, "Test.Resources.Beacon", engine::MonoBehaviour)
public:
    // Zero unless a prefab's setup changes it, so a value of 12 shows that the component came from
    // the registered prefab.
    int range = 0;
};

class ResourceLoaderServiceTest : public CoreEngineTest {
protected:
    ResourceLoaderServiceTest() {
        engine().resources().RegisterPrefab(
            "Prefabs/Test/Beacon", [](engine::GameObject& root) { root.AddComponent<Beacon>()->range = 12; });
    }
    ResourceLoaderService loader;
};

TEST_F(ResourceLoaderServiceTest, LoadsAtOnceByFullPathOrFolderAndName) {
    Beacon* beacon = loader.LoadResource<Beacon>("Prefabs/Test/Beacon");
    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ(beacon->range, 12);
    // The folder and name join to the same full path, and a repeated load returns the same
    // template pointer, not a copy.
    EXPECT_EQ(loader.LoadResource<Beacon>("Prefabs/Test/", "Beacon"), beacon);
    EXPECT_EQ(loader.LoadResource<Beacon>("Prefabs/Test/None"), nullptr);
    EXPECT_EQ(loader.LoadResource<engine::TextAsset>("Prefabs/Test/Beacon"), nullptr);  // of another type
    // The folder is given without a trailing slash here, unlike the folder part of a joined path.
    EXPECT_EQ(loader.LoadAllResources<Beacon>("Prefabs/Test"), (std::vector<Beacon*>{beacon}));
    EXPECT_TRUE(loader.LoadAllResources<Beacon>("Prefabs/None").empty());
}

TEST_F(ResourceLoaderServiceTest, AsynchronousLoadsCallBackOnALaterFrame) {
    std::vector<Beacon*> got;
    int calls = 0;
    // The callbacks write to got and calls by reference, so both variables have to live until the
    // step that runs them.
    loader.LoadResourceAsync<Beacon>("Prefabs/Test/Beacon", [&](Beacon* b) { got.push_back(b), ++calls; });
    loader.LoadResourceAsync<Beacon>("Prefabs/Test/None", [&](Beacon* b) { got.push_back(b), ++calls; });
    // Nothing may be delivered inside the request itself, even for a path that does not exist.
    EXPECT_EQ(calls, 0);
    step().Step();
    ASSERT_EQ(calls, 2);
    EXPECT_EQ(got[0], engine::Resources::Load<Beacon>("Prefabs/Test/Beacon"));  // the template itself
    // A missing asset still gets its callback, with null, so a caller waiting for an answer
    // receives one.
    EXPECT_EQ(got[1], nullptr);
}

TEST_F(ResourceLoaderServiceTest, OnSceneLoadsPlaceACopyUnderTheParentOrNothingWhenMissing) {
    auto* parent = engine::GameObject::Create("Parent");
    // The parent is moved off the origin so that keeping the local pose and keeping the world pose
    // give different positions.
    parent->transform()->set_position({10, 0, 0});
    std::vector<Beacon*> got;
    loader.LoadResourceOnSceneAsync<Beacon>(
        "Prefabs/Test/Beacon", [&](Beacon* b) { got.push_back(b); }, parent->transform());
    loader.LoadResourceOnSceneAsync<Beacon>("Prefabs/Test/Beacon", [&](Beacon* b) { got.push_back(b); });
    loader.LoadResourceOnSceneAsync<Beacon>("Prefabs/Test/None", [&](Beacon* b) { got.push_back(b); });
    step().Step();
    ASSERT_EQ(got.size(), 3u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_NE(got[0], engine::Resources::Load<Beacon>("Prefabs/Test/Beacon"));
    EXPECT_EQ(got[0]->range, 12);
    EXPECT_EQ(got[0]->transform()->parent(), parent->transform());
    // The template sits at local x 0, so under a parent at 10 the copy's world x is 10.
    EXPECT_FLOAT_EQ(got[0]->transform()->position().x, 10.0f);  // keeps its local pose under the parent
    ASSERT_NE(got[1], nullptr);
    EXPECT_EQ(got[1]->transform()->parent(), nullptr);
    EXPECT_EQ(got[2], nullptr);
    // Two copies were placed. The template is not counted as a scene object, and the missing path
    // created nothing.
    EXPECT_EQ(engine::Object::FindObjectsOfType<Beacon>().size(), 2u);
}

TEST_F(ResourceLoaderServiceTest, AssetsJoinPathAndNameWithoutASeparator) {
    engine().resources().RegisterPrefab("Prefabs/UI/Log/EventLog",
                                        [](engine::GameObject& root) { root.AddComponent<Beacon>(); });
    Beacon* log = loader.LoadResource<Beacon>("Prefabs/UI/Log/EventLog");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(loader.LoadResource<Beacon>("Prefabs/UI/Log/", "EventLog"), log);
    // The same two strings can be passed separately, as a ResourceAsset or as a typed asset. All
    // of them reach the same template.
    EXPECT_EQ(loader.LoadResource<Beacon>(ResourceAsset("Prefabs/UI/Log/", "EventLog")), log);
    EXPECT_EQ(loader.LoadGenericResourceAsset(GenericResourceAsset<Beacon>("Prefabs/UI/Log/", "EventLog")),
              log);
    // Joined as they stand, the strings give Prefabs/UI/LogEventLog, where nothing is registered.
    EXPECT_EQ(loader.LoadResource<Beacon>("Prefabs/UI/Log", "EventLog"), nullptr);  // no "/" is added

    std::vector<Beacon*> got;
    loader.LoadResourceAsync<Beacon>("Prefabs/UI/Log/", "EventLog", [&](Beacon* b) { got.push_back(b); });
    loader.LoadResourceAsync<Beacon>(ResourceAsset("Prefabs/UI/Log/", "EventLog"),
                                     [&](Beacon* b) { got.push_back(b); });
    step().Step();
    EXPECT_EQ(got, (std::vector<Beacon*>{log, log}));
}

TEST_F(ResourceLoaderServiceTest, AsynchronousLoadOfAnotherTypeCallsBackWithNone) {
    std::vector<engine::TextAsset*> got;
    // The path exists, but its prefab is no TextAsset, so the callback gets null just as for a
    // missing path.
    loader.LoadResourceAsync<engine::TextAsset>("Prefabs/Test/Beacon",
                                                [&](engine::TextAsset* t) { got.push_back(t); });
    step().Step();
    // A second step would expose a callback that ran twice. The list must still hold a single
    // entry.
    step().Step();
    EXPECT_EQ(got, (std::vector<engine::TextAsset*>{nullptr}));  // once, with none
}

TEST_F(ResourceLoaderServiceTest, OnSceneLoadsPlaceACopyByPoseOrUnderTheParent) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->set_position({10, 0, 0});

    // With false the copy keeps its local pose and moves along with the parent, to world x 10.
    Beacon* local = loader.LoadResourceOnScene<Beacon>("Prefabs/Test/Beacon", parent->transform(), false);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(local->transform()->position().x, 10.0f);
    // With true the world pose is kept: the copy stays at world x 0, which is local x -10 under
    // this parent.
    Beacon* world = loader.LoadResourceOnScene<Beacon>("Prefabs/Test/Beacon", parent->transform(), true);
    ASSERT_NE(world, nullptr);
    EXPECT_FLOAT_EQ(world->transform()->position().x, 0.0f);

    const auto turn = engine::Quaternion::Euler(0, 90, 0);
    Beacon* placed =
        loader.LoadResourceOnScene<Beacon>("Prefabs/Test/Beacon", {1, 2, 3}, turn, parent->transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(placed->transform()->position().z, 3.0f);
    // Without a template there is nothing to copy, so the result is null even though a valid
    // parent is given.
    EXPECT_EQ(loader.LoadResourceOnScene<Beacon>("Prefabs/Test/None", parent->transform(), false), nullptr);

    std::vector<Beacon*> got;
    // The pose overload works without a parent too, and the copy then takes the given position,
    // with y at 5.
    loader.LoadResourceOnSceneAsync<Beacon>(
        "Prefabs/Test/Beacon", [&](Beacon* b) { got.push_back(b); }, {4, 5, 6}, turn, nullptr);
    loader.LoadResourceOnSceneAsync<Beacon>(
        "Prefabs/Test/None", [&](Beacon* b) { got.push_back(b); }, {4, 5, 6}, turn, nullptr);
    step().Step();
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_FLOAT_EQ(got[0]->transform()->position().y, 5.0f);
    EXPECT_EQ(got[1], nullptr);
}

// The catalogue's full paths are its two strings joined as they stand, under names that often differ
// from the asset's.
TEST(ResourceAssetsLibraryTest, EveryTemplateSitsAtItsFolderAndName) {
    // Pairs each catalogue name with its full path. The two can differ, as with EquipmentItem,
    // whose asset is SlotEquip. The order counts, because the lists are compared as a whole.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"UnitRoot", "Prefabs/Game/UnitRoot"},
        {"PeriodicDamageArea", "Prefabs/Game/PeriodicDamageArea"},
        {"ItemWidgetMedium", "Prefabs/UI/Menu/ItemWidgetMedium"},
        {"EquipmentItem", "Prefabs/UI/Menu/SlotEquip"},
        {"ItemRenderSetup", "Prefabs/UI/RenderSetup/ItemPreviewRenderSetup"},
        {"StatView", "Prefabs/UI/Menu/StatsProgressBarWidget"},
        {"AbilityView", "Prefabs/UI/Menu/ItemAbility"},
        {"ControlPointUIView", "Prefabs/UI/ControlPoints/ControlPointUiTopView"},
        {"ItemWidgetVariantDamage", "Prefabs/UI/Menu/ItemWidgetMedium Variant Damage"},
        {"EventLogView", "Prefabs/UI/Log/EventLog"},
        {"ConsumableBuyWidget", "Prefabs/UI/Common/ConsumableBuyWidget"},
        {"OneItemOffer", "Prefabs/UI/Shop/OneItemOffer"},
        {"FourItemOffer", "Prefabs/UI/Shop/FourItemOffer"},
        {"ItemOffer", "Prefabs/UI/Shop/ItemOffer"},
        {"ItemWidgetBig", "Prefabs/UI/Menu/ItemWidgetBig"},
        {"ItemWidgetSmall", "Prefabs/UI/Menu/ItemWidgetSmall"},
        {"ChestView", "Prefabs/UI/Shop/ChestView"},
        {"AchievementView", "Prefabs/UI/Achievements/Achievement"},
        {"BattleAchievementView", "Prefabs/UI/Achievements/BattleAchievement"},
        {"UnitInfoView", "Prefabs/UI/UnitHealth/UnitInfoView"},
        {"CommonButtonView", "Prefabs/UI/Common/Button"},
        {"CaseRewardInfo", "Prefabs/UI/Menu/Reward/CaseRewardInfo"},
        {"AdRewardInfo", "Prefabs/UI/Menu/Reward/AdRewardInfo"},
        {"LevelRewardInfo", "Prefabs/UI/Menu/Reward/LevelRewardInfo"},
        {"HighlighterView", "Prefabs/Unit/Highlighter"},
        {"NotificatorWidget", "Prefabs/UI/Common/NotificatorWidget"},
        {"CustomizationSelectionView", "Prefabs/UI/Customization/CustomizationElementSelectionView"},
    };
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& [name, asset] : ResourceAssetsLibrary::Entries()) {
        // FullPath adds no separator, so a folder without the final slash would run into the asset
        // name.
        EXPECT_TRUE(asset->Path.ends_with("/")) << name;
        rows.emplace_back(std::string(name), asset->FullPath());
    }
    // A row added, removed, renamed or moved in the catalogue fails here until the expected list
    // is changed to match.
    EXPECT_EQ(rows, expected);
}

TEST_F(ResourceLoaderServiceTest, AnUntypedRowLoadsAsTheTypeItsConsumerNames) {
    // Registers the prefab at the catalogue's own path, so the load below depends on that row and
    // not on a second copy of the string.
    engine().resources().RegisterPrefab(ResourceAssetsLibrary::EquipmentItem.FullPath(),
                                        [](engine::GameObject& root) { root.AddComponent<Beacon>(); });
    // The row itself names no component type. As adds the type the caller wants and leaves the
    // path unchanged.
    const GenericResourceAsset<Beacon> typed =
        ResourceAssetsLibrary::As<Beacon>(ResourceAssetsLibrary::EquipmentItem);
    EXPECT_EQ(typed.FullPath(), "Prefabs/UI/Menu/SlotEquip");
    EXPECT_NE(loader.LoadGenericResourceAsset(typed), nullptr);
    // Nothing is registered at the StatView path in this test, so naming a type for the row does
    // not make the load succeed.
    EXPECT_EQ(
        loader.LoadGenericResourceAsset(ResourceAssetsLibrary::As<Beacon>(ResourceAssetsLibrary::StatView)),
        nullptr);
}

}  // namespace
}  // namespace fox::core::testing
