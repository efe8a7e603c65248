/*
 * Checks small scene-side types against the engine that CoreEngineTest provides. Marker components
 * are found by their own type, and a prefab spawner copies its template as soon as it goes live.
 * The two remaining tests read a parameter object twice and compare the results, which shows
 * whether a value is built per read or kept. The tests share no objects; each one builds its own
 * hierarchy or parameters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/components/SceneMarkers.h"
#include "core/resources/MaterialTextures.h"
#include "core/scenes/LoadingSceneLoadingParameters.h"
#include "core/scenes/UnitySceneLoadTask.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/ContainerViewContainer.h"
#include "core/ui/battle/EventEntryContainers.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace fox::core {
namespace {

using engine::GameObject;

class SceneMarkersTest : public testing::CoreEngineTest {};

// Each mark is found by its own type below a root, and by no other mark's type.
TEST_F(SceneMarkersTest, EachMarkIsFoundByItsType) {
    GameObject* root = GameObject::Create("Root");
    // Erases the component type, so one loop can handle every marker. The name serves both as the
    // child's name and as the expected type name.
    struct Mark {
        std::string name;
        std::function<engine::Component*(GameObject*)> add;
        std::function<engine::Component*(GameObject*)> find;
    };
    // The argument is a null pointer used only to carry T into the lambda; it is never
    // dereferenced.
    const auto mark = [](auto* typed, const char* name) {
        using T = std::remove_pointer_t<decltype(typed)>;
        return Mark{name, [](GameObject* go) -> engine::Component* { return go->AddComponent<T>(); },
                    [](GameObject* go) -> engine::Component* { return go->GetComponentInChildren<T>(true); }};
    };
    const std::vector<Mark> marks{
        mark(static_cast<SelfPartData*>(nullptr), "SelfPartData"),
        mark(static_cast<TeamMonoData*>(nullptr), "TeamMonoData"),
        mark(static_cast<ItemSocket*>(nullptr), "ItemSocket"),
        mark(static_cast<EventAuthorContainer*>(nullptr), "EventAuthorContainer"),
        mark(static_cast<EventVictimContainer*>(nullptr), "EventVictimContainer"),
        mark(static_cast<ContainerViewContainer*>(nullptr), "ContainerViewContainer"),
    };
    std::vector<engine::Component*> added;
    for (const Mark& m : marks) {
        GameObject* child = GameObject::Create(m.name);
        child->transform()->SetParent(root->transform());
        // An inactive child makes the search depend on the true passed to GetComponentInChildren.
        child->SetActive(false);
        added.push_back(m.add(child));
    }
    // Searching starts only after every marker is in place, so a lookup that matched a wrong type
    // could return an earlier child and fail here.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].find(root), added[i]) << marks[i].name;
        EXPECT_EQ(added[i]->GetType().Name(), marks[i].name);
    }
}

TEST_F(SceneMarkersTest, APrefabSpawnerPutsACopyOfItsTemplateUnderItselfAtTheTemplatesLocalPose) {
    GameObject* prefab = GameObject::Create("Lamp");
    prefab->transform()->set_localPosition({1, 2, 3});
    prefab->transform()->set_localScale({2, 2, 2});
    prefab->SetActive(false);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->set_position({10, 0, 0});
    // The holder must be inactive while the component is added, because Prefab is assigned
    // afterwards and the copy is made on activation.
    holder->SetActive(false);
    holder->AddComponent<PrefabSpawner>()->Prefab = engine::Ref<GameObject>(prefab);
    holder->SetActive(true);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    engine::Transform* copy = holder->transform()->GetChild(0);
    EXPECT_EQ(copy->gameObject()->name(), "Lamp(Clone)");
    // The template's local y of 2 is kept below a holder at x = 10, as is its scale of 2.
    EXPECT_FLOAT_EQ(copy->localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(copy->localScale().x, 2.0f);

    // Without a template its creation fails with the engine's instantiation error.
    GameObject::Create("Empty")->AddComponent<PrefabSpawner>();
    EXPECT_TRUE(log().Contains("The Object you want to instantiate is null."));
}

TEST_F(SceneMarkersTest, TheLoadingScenesTasksAreNewOnEveryRead) {
    LoadingSceneLoadingParameters parameters;
    auto first = parameters.LoadingTasks();
    auto second = parameters.LoadingTasks();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->size(), 1u);
    ASSERT_EQ(second->size(), 1u);
    // Both lists are still held here, so different addresses really mean different objects and not
    // reused memory.
    EXPECT_NE(&*first, &*second);
    EXPECT_NE(first->front(), second->front());
    auto* load = dynamic_cast<UnitySceneLoadTask*>(first->front().get());
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->TargetScene(), SceneType::Loading);
    EXPECT_TRUE(parameters.UnloadingTasks()->empty());
}

TEST_F(SceneMarkersTest, AMaterialParametersIdIsTheShadersIdOfItsNameAtEachRead) {
    MaterialNameParameter parameter;
    parameter.ParameterName = "_FillAmount";
    EXPECT_EQ(parameter.PropertyId(), engine::Shader::PropertyToID("_FillAmount"));
    // Renaming the same parameter after a read must change the next id, so an id kept from the
    // first read would fail.
    parameter.ParameterName = "_Color";
    EXPECT_EQ(parameter.PropertyId(), engine::Shader::PropertyToID("_Color"));
    EXPECT_NE(parameter.PropertyId(), engine::Shader::PropertyToID("_FillAmount"));
}

}  // namespace
}  // namespace fox::core
