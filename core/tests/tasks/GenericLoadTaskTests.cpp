/*
 * Runs the generic load tasks in lists on the global container, against prefabs that the fixture
 * builds in code. A load is only requested when its task runs and arrives on a later engine step,
 * so the tests check the outcome before and after stepping. Loaded prefabs are copied into the
 * scene and registered as data providers in the container named by the task's template argument,
 * or in the global one. Configs are registered as the asset itself, and engine singletons under
 * their interface. Failures must stop the list and name the task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/IInitializible.h"
#include "core/contexts/ILoadableService.h"
#include "core/di/GameContainer.h"
#include "core/di/MenuContainer.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/tasks/generic/BaseConfigInitializationTask.h"
#include "core/tasks/generic/BaseUnityServiceInitializationTask.h"
#include "core/tasks/generic/BaseUnloadUITask.h"
#include "core/tasks/generic/ContainerGenericInitializationTask.h"
#include "core/tasks/generic/ContainerInitializationTask.h"
#include "core/tasks/generic/GenericLoadTask.h"
#include "core/tasks/generic/GenericLoadTaskCustomRegistration.h"
#include "core/tasks/generic/GenericLoadUITask.h"
#include "core/tests/tasks/GenericTaskTestSupport.h"
#include "core/ui/UIHolderService.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/SceneManager.h"
#include "runtime/Json.h"

namespace fox::core::testing {
namespace {

// Calls made by TestConfig, in order. It is shared by the tests, so the fixture clears it.
std::vector<std::string> g_trace;

// Has no content: it only shows that something was injected or registered.
class Marker : public rt::Object {
    FOX_INLINE_CLASS(Marker, "Test.GenericTasks.Marker", rt::Object)
};

class TestConfig : public engine::ScriptableObject, public IInitializible, public ILoadableService {
    FOX_INLINE_CLASS(TestConfig, "Test.GenericTasks.TestConfig", engine::ScriptableObject, IInitializible,
                     ILoadableService)
    FOX_DEPENDENCIES(TestConfig, FOX_DEPENDENCY(_Marker))
public:
    // A record without a title gives an empty string, so "from file" in the test can only come
    // from the asset.
    void ReadJson(const nlohmann::json& j) override { title = j.value("title", std::string()); }
    void Initialize() override { g_trace.push_back("TestConfig.Initialize"); }
    void LoadService() override { g_trace.push_back("TestConfig.Load"); }
    std::string title;
    std::shared_ptr<Marker> _Marker;
};

class CameraRig : public engine::MonoBehaviour, public IDataProvider<CameraRig> {
    FOX_INLINE_CLASS(CameraRig, "Test.GenericTasks.CameraRig", engine::MonoBehaviour,
                     IDataProvider<CameraRig>)
public:
    // The component is its own provider. Data() is const but hands out a mutable object, hence the
    // cast.
    std::shared_ptr<CameraRig> Data() const override {
        return ShareEngineObject(const_cast<CameraRig*>(this));
    }
    int fov = 0;
};

// The singleton tests register and resolve by this interface; the component class itself must stay
// unregistered.
class ITicker {
    FOX_INLINE_INTERFACE(ITicker, "Test.GenericTasks.ITicker")
public:
    virtual int Ticks() const = 0;
};

class Ticker : public engine::MonoBehaviour, public ITicker {
    FOX_INLINE_CLASS(Ticker, "Test.GenericTasks.Ticker", engine::MonoBehaviour, ITicker)
public:
    int Ticks() const override { return ticks; }
    int ticks = 0;
};

class GenericLoadTaskTest : public GenericTaskTest {
protected:
    GenericLoadTaskTest() {
        g_trace.clear();
        // The callback fills the root object of the prefab. Top is added before Bottom, and
        // GetView<Panel>() is later expected to return the first view.
        engine().resources().RegisterPrefab("Prefabs/Test/Canvas", [](engine::GameObject& root) {
            auto* panels = root.AddComponent<PanelsContainer>();
            for (const char* name : {"Top", "Bottom"}) {
                auto* go = engine::GameObject::Create(name, root.transform());
                panels->Views.emplace_back(go->AddComponent<Panel>());
            }
        });
        // 70 differs from the field's default of 0, so a test can tell this prefab from a bare
        // component. The 5 ticks of the next prefab serve the same purpose.
        engine().resources().RegisterPrefab(
            "Prefabs/Test/Rig", [](engine::GameObject& root) { root.AddComponent<CameraRig>()->fov = 70; });
        engine().resources().RegisterPrefab(
            "Singleton/Ticker", [](engine::GameObject& root) { root.AddComponent<Ticker>()->ticks = 5; });
        engine().scenes().Register("Scenes/Next", [](engine::Scene) {});
        // Some tests resolve a registration whose object is gone and compare the answer with null.
        container().IgnoreResolveErrors = true;
        // What the base list registers before the load tasks run.
        EXPECT_TRUE(RunList({std::make_shared<ContainerInitializationTask>()})->completed);
        // The load tasks get their loader by injection, so it must be registered before a list
        // with such tasks runs. One test unregisters it again to see them fail.
        container().RegisterSingleton<IResourceLoaderService, ResourceLoaderService>();
    }

    // The change takes effect during the step; after it, objects that are not kept across scenes
    // are destroyed.
    void LoadNextScene() {
        engine::SceneManager::LoadScene("Next");
        step().Step();
    }
};

TEST_F(GenericLoadTaskTest, GenericLoadTaskRegistersTheSceneCopyAsItsOwnDataProviderOnceLoaded) {
    auto outcome =
        RunList({std::make_shared<ContainerGenericInitializationTask<GameContainer>>(),
                 std::make_shared<GenericLoadTask<PanelsContainer, GameContainer>>("Prefabs/Test/Canvas"),
                 std::make_shared<GenericLoadTask<CameraRig, GameContainer>>("Prefabs/Test/Rig")});
    // Available before any step, because the container task completes synchronously. The list then
    // waits at its first load.
    auto game = container().Resolve<GameContainer>();
    EXPECT_FALSE(outcome->completed);  // the load arrives on the next frame
    EXPECT_FALSE(game->IsRegistred<IDataProvider<PanelsContainer>>());
    // The queue loads one resource at a time. This step delivers the canvas and lets the rig's
    // task make its request; the second step delivers the rig and completes the list.
    step().Step();
    EXPECT_FALSE(outcome->completed);
    step().Step();
    ASSERT_TRUE(outcome->completed);

    auto provider = game->Resolve<IDataProvider<PanelsContainer>>();
    ASSERT_NE(provider, nullptr);
    PanelsContainer* panels = provider->Data().get();
    EXPECT_NE(panels,
              engine::Resources::Load<PanelsContainer>("Prefabs/Test/Canvas"));  // a copy, not the template
    EXPECT_EQ(panels->gameObject()->name(), "Canvas(Clone)");
    // The copy's panels start hidden.
    ASSERT_EQ(panels->Views.size(), 2u);
    for (const auto& panel : panels->Views) {
        EXPECT_EQ(panel->transform()->parent(), panels->transform());
        EXPECT_FALSE(panel->IsPanelActive());
        EXPECT_FALSE(panel->gameObject()->activeSelf());
    }
    EXPECT_EQ(panels->GetView<Panel>(), panels->Views[0].get());
    EXPECT_EQ(game->Resolve<IDataProvider<CameraRig>>()->Data()->fov, 70);
    // The registration belongs to the game container alone and does not reach the global one.
    EXPECT_FALSE(container().IsRegistred<IDataProvider<CameraRig>>());

    // Not kept across scene loads: once the engine destroys it, the registration answers nothing.
    LoadNextScene();
    // The container still has the entry, but the provider was the scene copy itself, so nothing is
    // left to return.
    EXPECT_EQ(game->Resolve<IDataProvider<PanelsContainer>>(), nullptr);
}

TEST_F(GenericLoadTaskTest, LoadTasksFailTheListForAMissingResourceOrAMissingLoader) {
    // Placed behind the failing load to show that the queue does not go on after a failure.
    auto after = std::make_shared<MarkTask>();
    auto load = std::make_shared<GenericLoadTask<PanelsContainer>>("Prefabs/Test/NoSuchCanvas");
    auto outcome = RunList({load, after});
    step().Step();
    EXPECT_EQ(outcome->failed, load.get());
    EXPECT_EQ(outcome->error, "Cannot load PanelsContainer from resource path \"Prefabs/Test/NoSuchCanvas\"");
    EXPECT_FALSE(after->ran);
    EXPECT_FALSE(container().IsRegistred<IDataProvider<PanelsContainer>>());

    // GenericLoadUITask depends on the holder. Without it the task would fail for that reason and
    // never reach the missing resource.
    container().RegisterInstance(std::make_shared<UIHolderService>());
    // Three kinds of task with a path that does not exist. The null action of the custom
    // registration is never called, since its load fails first.
    std::vector<std::shared_ptr<Task>> missing = {
        std::make_shared<GenericLoadUITask<>>("Prefabs/Test/None"),
        std::make_shared<BaseConfigInitializationTask<TestConfig>>("Config/GenericTasks/None"),
        std::make_shared<GenericLoadTaskCustomRegistration<CameraRig>>("Prefabs/Test/None", nullptr),
    };
    for (const auto& task : missing) {
        SCOPED_TRACE(task->GetType().FullName());
        auto o = RunList({task});
        step().Step();
        EXPECT_EQ(o->failed, task.get());
        EXPECT_NE(o->error.find("from resource path"), std::string::npos) << o->error;
    }

    // From here on the dependency is missing and not the resource, so the paths below are valid
    // ones.
    container().Unregister<IResourceLoaderService>();
    for (const auto& task : std::vector<std::shared_ptr<Task>>{
             std::make_shared<GenericLoadTask<CameraRig>>("Prefabs/Test/Rig"),
             std::make_shared<BaseConfigInitializationTask<TestConfig>>("Config/GenericTasks/TestConfig")}) {
        auto o = RunList({task});
        // No step comes before this check: the task has to fail while the list is being started.
        EXPECT_EQ(o->failed, task.get());  // at once, without a load
        EXPECT_NE(o->error.find(
                      "_ResourceLoaderService (FG.Core.Resources.IResourceLoaderService) is not registered"),
                  std::string::npos)
            << o->error;
    }
    // Neither the failed loads nor the tasks without a loader may leave a request behind.
    EXPECT_FALSE(engine().resources().hasPending());
}

TEST_F(GenericLoadTaskTest, ALoadThatArrivesAfterItsQueueIsGoneDoesNothing) {
    {
        auto outcome = RunList({std::make_shared<GenericLoadTask<CameraRig>>("Prefabs/Test/Rig")});
        // Drops the queue while its load is still under way, and the outcome goes at the end of
        // the block. The step below then delivers the load to a task that nobody waits for, which
        // must neither crash nor register anything.
        queues_.clear();
    }
    step().Step();
    EXPECT_FALSE(container().IsRegistred<IDataProvider<CameraRig>>());
}

TEST_F(GenericLoadTaskTest, GenericLoadUITaskLoadsAPanelSetOnceAndThenOnlyReactivatesIt) {
    auto holder = std::make_shared<UIHolderService>();
    container().RegisterInstance(holder);
    auto outcome = RunList({std::make_shared<ContainerGenericInitializationTask<MenuContainer>>(),
                            std::make_shared<GenericLoadUITask<MenuContainer>>("Prefabs/Test/Canvas")});
    // A single step is enough: the container task completes at once, so the canvas was requested
    // as soon as the list started.
    step().Step();
    ASSERT_TRUE(outcome->completed);
    PanelsContainer* held = nullptr;
    ASSERT_TRUE(holder->TryGetUI("Prefabs/Test/Canvas", held));
    auto menu = container().Resolve<MenuContainer>();
    // Holder and menu container refer to the same copy, which is what lets a later visit reuse it.
    EXPECT_EQ(menu->Resolve<IDataProvider<PanelsContainer>>()->Data().get(), held);

    // It survives the scene change; the unloading list only deactivates it.
    LoadNextScene();
    ASSERT_TRUE(holder->TryGetUI("Prefabs/Test/Canvas", held));
    // Stands in for the unloading list, so that the second visit has something to reactivate.
    held->gameObject()->SetActive(false);

    // The next visit: no load request, completed before the list call returns, in the new container.
    outcome = RunList({std::make_shared<ContainerGenericInitializationTask<MenuContainer>>(),
                       std::make_shared<GenericLoadUITask<MenuContainer>>("Prefabs/Test/Canvas")});
    // Checked without a step: a panel set that is already held must not wait for a load.
    EXPECT_TRUE(outcome->completed);
    EXPECT_FALSE(engine().resources().hasPending());
    EXPECT_TRUE(held->gameObject()->activeSelf());
    auto next = container().Resolve<MenuContainer>();
    // The second visit makes a new container, so the held panels have to be registered again
    // there.
    EXPECT_NE(next, menu);
    EXPECT_EQ(next->Resolve<IDataProvider<PanelsContainer>>()->Data().get(), held);
    // Passing true includes inactive objects, so a second copy that was merely hidden would be
    // counted too.
    EXPECT_EQ(engine::Object::FindObjectsOfType<PanelsContainer>(true).size(), 1u);

    // Without the holder the task cannot run.
    container().Unregister<UIHolderService>();
    auto task = std::make_shared<GenericLoadUITask<MenuContainer>>("Prefabs/Test/Canvas");
    outcome = RunList({task});
    EXPECT_EQ(outcome->failed, task.get());
    // The error names the dependency that could not be injected.
    EXPECT_NE(outcome->error.find("_HolderService"), std::string::npos) << outcome->error;
}

TEST_F(GenericLoadTaskTest, BaseUnloadUITaskDropsTheGlobalPanelsProvider) {
    // Without a container argument the provider goes into the global container, which is where the
    // unload task removes it.
    auto outcome = RunList({std::make_shared<GenericLoadTask<PanelsContainer>>("Prefabs/Test/Canvas"),
                            std::make_shared<BaseUnloadUITask>()});
    // The load arrives, the provider is registered and the unload task removes it again, all
    // within this step.
    step().Step();
    ASSERT_TRUE(outcome->completed);
    EXPECT_FALSE(container().IsRegistred<IDataProvider<PanelsContainer>>());
}

TEST_F(GenericLoadTaskTest, CustomRegistrationLeavesTheRegistrationToItsAction) {
    // Captured by reference, so it has to outlive the step in which the action runs.
    std::vector<Container*> seen;
    auto outcome = RunList({std::make_shared<ContainerGenericInitializationTask<MenuContainer>>(),
                            std::make_shared<GenericLoadTaskCustomRegistration<CameraRig, MenuContainer>>(
                                "Prefabs/Test/Rig", [&seen](Container& c, CameraRig* rig) {
                                    seen.push_back(&c);
                                    // The key is made from the loaded rig, so finding a Marker
                                    // under "70" proves that the action received the copy with the
                                    // prefab's content.
                                    c.RegisterInstance(std::make_shared<Marker>(), std::to_string(rig->fov));
                                })});
    step().Step();
    ASSERT_TRUE(outcome->completed);
    auto menu = container().Resolve<MenuContainer>();
    // One element means one call, and it is the container of the task's template argument, not the
    // global one.
    EXPECT_EQ(seen, (std::vector<Container*>{menu.get()}));
    EXPECT_TRUE(menu->IsRegistred<Marker>(std::string("70")));
    // The task adds no provider of its own; what gets registered is up to the action.
    EXPECT_FALSE(menu->IsRegistred<IDataProvider<CameraRig>>());
    EXPECT_EQ(engine::Object::FindObjectsOfType<CameraRig>().size(), 1u);  // placed in the scene
}

TEST_F(GenericLoadTaskTest, ConfigIsTheLoadedAssetItselfRegisteredInjectedInitializedAndLoaded) {
    // Registered first, because the config's _Marker dependency is filled from the container.
    container().RegisterInstance(std::make_shared<Marker>());
    auto outcome = RunList(
        {std::make_shared<BaseConfigInitializationTask<TestConfig>>("Config/GenericTasks/TestConfig")});
    EXPECT_FALSE(outcome->completed);
    step().Step();
    ASSERT_TRUE(outcome->completed);
    auto config = container().Resolve<TestConfig>();
    ASSERT_NE(config, nullptr);
    // The same object that Resources gives, unlike the prefab tasks, which register a copy. A
    // change to the config in one place is therefore seen wherever the asset is used.
    EXPECT_EQ(config.get(), engine::Resources::Load<TestConfig>("Config/GenericTasks/TestConfig"));
    EXPECT_EQ(config->title, "from file");
    EXPECT_NE(config->_Marker, nullptr);
    // Initialize must come before LoadService, and neither may run twice.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"TestConfig.Initialize", "TestConfig.Load"}));
}

// (persistent, lazy): an eager singleton exists right after its entry, a lazy one on first
// resolve; a persistent one survives scene loads, another is made anew after one.
TEST_F(GenericLoadTaskTest, EngineSingletonHonoursPersistentAndLazy) {
    struct Case {
        bool persistent, lazy;
    };
    // Covers the four combinations. They share one container, so each round registers ITicker
    // again over the previous one.
    for (Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(::testing::Message() << "persistent " << c.persistent << " lazy " << c.lazy);
        ASSERT_TRUE(RunList({std::make_shared<BaseUnityServiceInitializationTask<ITicker, Ticker>>(
                                c.persistent, c.lazy)})
                        ->completed);
        // Counted before the first resolve, which would create the lazy one. The expected numbers
        // also rely on the clean-up at the end of the previous round.
        EXPECT_EQ(engine::Object::FindObjectsOfType<Ticker>().size(), c.lazy ? 0u : 1u);
        auto ticker = container().Resolve<ITicker>();
        ASSERT_NE(ticker, nullptr);
        auto* component = dynamic_cast<Ticker*>(ticker.get());
        // Without a prefab path the game object is named after the full name of the component's
        // type.
        EXPECT_EQ(component->gameObject()->name(), "Test.GenericTasks.Ticker");
        EXPECT_FALSE(container().IsRegistred<Ticker>());  // under the interface only
        // Notices when the engine destroys the component, which a plain pointer would not: after
        // the scene change it tests false for a singleton that is not persistent.
        engine::Ref<Ticker> before(component);

        LoadNextScene();
        EXPECT_EQ(static_cast<bool>(before), c.persistent);
        auto after = container().Resolve<ITicker>();
        ASSERT_NE(after, nullptr);
        // A persistent singleton is the same object as before. For the others the resolve makes a
        // new one, so the comparison must be false.
        EXPECT_EQ(after.get() == static_cast<ITicker*>(before.get()), c.persistent);

        // Persistent tickers would survive into the next round and spoil its count. They are
        // destroyed immediately, so none is left when the next round looks.
        for (Ticker* t : engine::Object::FindObjectsOfType<Ticker>())
            engine::Object::DestroyImmediate(t->gameObject());
    }
}

TEST_F(GenericLoadTaskTest, EngineSingletonWithALoadPathIsACopyOfThatPrefab) {
    ASSERT_TRUE(RunList({std::make_shared<BaseUnityServiceInitializationTask<ITicker, Ticker>>(
                            false, true, "Singleton/Ticker")})
                    ->completed);
    // A component added from scratch would report the default of 0 ticks, so 5 shows that the
    // prefab was used.
    EXPECT_EQ(container().Resolve<ITicker>()->Ticks(), 5);
    // The prefab's template itself must not be handed out, since changes made to it would show up
    // in later copies.
    EXPECT_NE(dynamic_cast<Ticker*>(container().Resolve<ITicker>().get()),
              engine::Resources::Load<Ticker>("Singleton/Ticker"));
}

}  // namespace
}  // namespace fox::core::testing
