#include <gtest/gtest.h>

#include <vector>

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
    EXPECT_EQ(loader.LoadResource<Beacon>("Prefabs/Test/", "Beacon"), beacon);
    EXPECT_EQ(loader.LoadResource<Beacon>("Prefabs/Test/None"), nullptr);
    EXPECT_EQ(loader.LoadResource<engine::TextAsset>("Prefabs/Test/Beacon"), nullptr);  // of another type
    EXPECT_EQ(loader.LoadAllResources<Beacon>("Prefabs/Test"), (std::vector<Beacon*>{beacon}));
    EXPECT_TRUE(loader.LoadAllResources<Beacon>("Prefabs/None").empty());
}

TEST_F(ResourceLoaderServiceTest, AsynchronousLoadsCallBackOnALaterFrame) {
    std::vector<Beacon*> got;
    int calls = 0;
    loader.LoadResourceAsync<Beacon>("Prefabs/Test/Beacon", [&](Beacon* b) { got.push_back(b), ++calls; });
    loader.LoadResourceAsync<Beacon>("Prefabs/Test/None", [&](Beacon* b) { got.push_back(b), ++calls; });
    EXPECT_EQ(calls, 0);
    step().Step();
    ASSERT_EQ(calls, 2);
    EXPECT_EQ(got[0], engine::Resources::Load<Beacon>("Prefabs/Test/Beacon"));  // the template itself
    EXPECT_EQ(got[1], nullptr);
}

TEST_F(ResourceLoaderServiceTest, OnSceneLoadsPlaceACopyUnderTheParentOrNothingWhenMissing) {
    auto* parent = engine::GameObject::Create("Parent");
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
    EXPECT_FLOAT_EQ(got[0]->transform()->position().x, 10.0f);  // keeps its local pose under the parent
    ASSERT_NE(got[1], nullptr);
    EXPECT_EQ(got[1]->transform()->parent(), nullptr);
    EXPECT_EQ(got[2], nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Beacon>().size(), 2u);
}

TEST_F(ResourceLoaderServiceTest, AssetsJoinPathAndNameWithoutASeparator) {
    engine().resources().RegisterPrefab("Prefabs/UI/Log/EventLog",
                                        [](engine::GameObject& root) { root.AddComponent<Beacon>(); });
    Beacon* log = loader.LoadResource<Beacon>("Prefabs/UI/Log/EventLog");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(loader.LoadResource<Beacon>("Prefabs/UI/Log/", "EventLog"), log);
    EXPECT_EQ(loader.LoadResource<Beacon>(ResourceAsset("Prefabs/UI/Log/", "EventLog")), log);
    EXPECT_EQ(loader.LoadGenericResourceAsset(GenericResourceAsset<Beacon>("Prefabs/UI/Log/", "EventLog")),
              log);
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
    loader.LoadResourceAsync<engine::TextAsset>("Prefabs/Test/Beacon",
                                                [&](engine::TextAsset* t) { got.push_back(t); });
    step().Step();
    step().Step();
    EXPECT_EQ(got, (std::vector<engine::TextAsset*>{nullptr}));  // once, with none
}

TEST_F(ResourceLoaderServiceTest, OnSceneLoadsPlaceACopyByPoseOrUnderTheParent) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->set_position({10, 0, 0});

    Beacon* local = loader.LoadResourceOnScene<Beacon>("Prefabs/Test/Beacon", parent->transform(), false);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(local->transform()->position().x, 10.0f);
    Beacon* world = loader.LoadResourceOnScene<Beacon>("Prefabs/Test/Beacon", parent->transform(), true);
    ASSERT_NE(world, nullptr);
    EXPECT_FLOAT_EQ(world->transform()->position().x, 0.0f);

    const auto turn = engine::Quaternion::Euler(0, 90, 0);
    Beacon* placed =
        loader.LoadResourceOnScene<Beacon>("Prefabs/Test/Beacon", {1, 2, 3}, turn, parent->transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(placed->transform()->position().z, 3.0f);
    EXPECT_EQ(loader.LoadResourceOnScene<Beacon>("Prefabs/Test/None", parent->transform(), false), nullptr);

    std::vector<Beacon*> got;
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

}  // namespace
}  // namespace fox::core::testing
