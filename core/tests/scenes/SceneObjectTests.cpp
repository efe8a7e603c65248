/*
 * Loads a menu scene containing one probe object and checks how the object enters the menu
 * container and leaves it again. The scene-load task runs in a queue that advances as the test
 * steps frames, and after loading it builds up the scene objects it finds. The two tests differ in
 * whether a menu container was registered before the load. A static counter records destruction,
 * since the probe itself is gone by then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/di/MenuContainer.h"
#include "core/scenes/SceneSceneObject.h"
#include "core/scenes/UnitySceneLoadTask.h"
#include "core/tasks/TasksExtensions.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace fox::core::testing {
namespace {

int& DestroyEvents() {
    static int count = 0;
    return count;
}

// A menu scene object that counts its destruction events.
class ProbeMenuObject final : public SceneGameObject<MenuContainer> {
    FOX_INLINE_CLASS(ProbeMenuObject, "Tests.Scenes.ProbeMenuObject", SceneGameObject<MenuContainer>)

protected:
    void OnDestroyEvent() override { ++DestroyEvents(); }
};

// The menu scene holds one probe; the scene-load task loads it.
class SceneObjectTest : public CoreEngineTest {
protected:
    SceneObjectTest() {
        // The counter outlives each test, so it is reset before the scene can create a probe.
        DestroyEvents() = 0;
        // The callback runs when the scene is loaded, not here, so probe_ stays null until
        // LoadMenuScene has done its work.
        engine().scenes().Register("Scenes/Menu", [this](engine::Scene) {
            probe_ = engine::GameObject::Create("Probe")->AddComponent<ProbeMenuObject>();
        });
    }
    void LoadMenuScene() {
        bool done = false;
        // The queue is kept in a member so that it lives on while the frames below are stepped.
        queue_ = TasksExtensions::RunTasksListAsQueue(
            {std::make_shared<UnitySceneLoadTask>(SceneType::Menu, false, engine::LoadSceneMode::Single)},
            [&done] { done = true; }, [](Task&, const std::exception_ptr&) { FAIL() << "the load failed"; });
        for (int i = 0; i < 5 && !done; ++i) step().Step(0.02f);
        // A failed ASSERT leaves only this helper, not the calling test, so the tests check probe_
        // again before they use it.
        ASSERT_TRUE(done);
    }

    ProbeMenuObject* probe_ = nullptr;
    std::shared_ptr<TaskQueue> queue_;
};

TEST_F(SceneObjectTest, AMenuSceneObjectStandsInTheMenuContainerUnderItsTypeUntilItIsDestroyed) {
    auto menu = std::make_shared<MenuContainer>();
    // The container has to be registered before the load, because the object looks for it while it
    // is being built up.
    container().RegisterInstance(menu);
    LoadMenuScene();
    ASSERT_NE(probe_, nullptr);
    EXPECT_TRUE(log().Contains("<color=green>Find 1 objects for BuildUp</color>"));
    EXPECT_TRUE(log().Contains("Try initialize Tests.Scenes.ProbeMenuObject"));
    EXPECT_TRUE(log().Contains("Try build up <b>ProbeMenuObject</b>"));
    EXPECT_TRUE(log().Contains("Registered as ProbeMenuObject"));
    EXPECT_EQ(menu->Resolve<ProbeMenuObject>().get(), probe_);

    engine::Object::DestroyImmediate(probe_->gameObject());
    EXPECT_EQ(DestroyEvents(), 1);
    // Set before the lookup of a type that is expected to be missing, so that the result can be
    // checked as a plain null.
    menu->IgnoreResolveErrors = true;
    EXPECT_EQ(menu->Resolve<ProbeMenuObject>(), nullptr);
    EXPECT_FALSE(menu->IsRegistred<ProbeMenuObject>());
}

TEST_F(SceneObjectTest, WithoutItsContainerItReportsAndStaysUnregistered) {
    LoadMenuScene();
    ASSERT_NE(probe_, nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Cant build <b>ProbeMenuObject</b> up for container MenuContainer"));
    EXPECT_FALSE(log().Contains("Registered as"));
    // Its destruction still runs the event, with nothing to remove.
    engine::Object::DestroyImmediate(probe_->gameObject());
    EXPECT_EQ(DestroyEvents(), 1);
}

}  // namespace
}  // namespace fox::core::testing
