/*
 * Runs lists of the generic container and service tasks on the test's global container and checks
 * what each list registers, loads, maps, unloads or drops. The tests read results from three
 * places: the Outcome that RunList returns, the containers themselves, and the trace that the
 * fixture services append to when they are initialized, loaded or unloaded. Lists run in order and
 * stop at the first failing task, so a list must create a scene container before a task that
 * registers in it. Outcomes are read right after RunList, so these tasks have to finish or fail
 * before it returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/ContextService.h"
#include "core/contexts/IInitializible.h"
#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/contexts/MainMenuContext.h"
#include "core/di/GameContainer.h"
#include "core/di/MenuContainer.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/generic/BaseServiceInitializationTask.h"
#include "core/tasks/generic/BaseUnregisterTask.h"
#include "core/tasks/generic/ContainerGenericDisposeTask.h"
#include "core/tasks/generic/ContainerGenericInitializationTask.h"
#include "core/tasks/generic/ContainerInitializationTask.h"
#include "core/tasks/generic/GenericLoadTask.h"
#include "core/tasks/generic/MapRegisteredServiceTo.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "core/tasks/generic/RegisterServiceAsTask.h"
#include "core/tasks/generic/UnregisterAndUnloadServiceTask.h"
#include "core/tests/tasks/GenericTaskTestSupport.h"
#include "core/ui/PanelsContainer.h"

namespace fox::core::testing {
namespace {

// Shared by all tests in the file and emptied by the fixture constructor. Within one test it keeps
// growing over several lists, so an expected vector covers everything since the test began.
std::vector<std::string> g_service_trace;

// Registered in the global container while SceneThing goes into the scene's, so a Greeter that
// receives both shows that a scene container also resolves from its parent.
class GlobalThing : public rt::Object {
    FOX_INLINE_CLASS(GlobalThing, "Test.GenericTasks.GlobalThing", rt::Object)
};
class SceneThing : public rt::Object {
    FOX_INLINE_CLASS(SceneThing, "Test.GenericTasks.SceneThing", rt::Object)
};

class IGreeter {
    FOX_INLINE_INTERFACE(IGreeter, "Test.GenericTasks.IGreeter")
public:
    virtual std::string Greet() const = 0;
};
// No class here implements it, which makes it the target type for the cases where a registered
// Greeter cannot be converted.
class IUnrelated {
    FOX_INLINE_INTERFACE(IUnrelated, "Test.GenericTasks.IUnrelated")
public:
    virtual void Nothing() = 0;
};

// A plain service that records its lifecycle and what it received.
class Greeter : public rt::Object, public IGreeter, public IInitializible, public ILoadableService {
    // The name given here is the one that error texts carry: the mapping test expects it at the
    // end of its message.
    FOX_INLINE_CLASS(Greeter, "Test.GenericTasks.Greeter", rt::Object, IGreeter, IInitializible,
                     ILoadableService)
    FOX_DEPENDENCIES(Greeter, FOX_DEPENDENCY(_Global), FOX_DEPENDENCY(_Scene))
public:
    // Counts constructions, which tells lazy from eager creation and a reused object from a second
    // one. The count is static and outlives a test, so the fixture resets it.
    Greeter() { ++made; }
    std::string Greet() const override { return "hello"; }
    void Initialize() override { g_service_trace.push_back("Greeter.Initialize"); }
    void LoadService() override { g_service_trace.push_back("Greeter.Load"); }

    // Both stay null in a plain construction and are filled when a container builds the object.
    // Tests that register neither type set IgnoreResolveErrors before a Greeter is made.
    std::shared_ptr<GlobalThing> _Global;
    std::shared_ptr<SceneThing> _Scene;
    static inline int made = 0;
};

class Logger : public rt::Object, public ILogger {
    FOX_INLINE_CLASS(Logger, "Test.GenericTasks.Logger", rt::Object, ILogger)
public:
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
    void LogWarning(std::string_view) override {}
};

// Belongs to MainMenuContext through its base class. No list unloads it by name, so its Unload
// line in the trace can only come from the context being unloaded.
class MenuThingService : public ContextService<MainMenuContext> {
    FOX_INLINE_CLASS(MenuThingService, "Test.GenericTasks.MenuThingService", ContextService<MainMenuContext>)
public:
    void Load() override { g_service_trace.push_back("MenuThingService.Load"); }
    void Unload() override { g_service_trace.push_back("MenuThingService.Unload"); }
};

// Neither loadable nor unloadable.
class PlainService : public rt::Object {
    FOX_INLINE_CLASS(PlainService, "Test.GenericTasks.PlainService", rt::Object)
};

// Unloadable but not loadable: registering and loading it leaves no trace line, and unloading it
// leaves exactly one.
class UnloadableService : public rt::Object, public IUnloadableService {
    FOX_INLINE_CLASS(UnloadableService, "Test.GenericTasks.UnloadableService", rt::Object, IUnloadableService)
public:
    void UnloadService() override { g_service_trace.push_back("UnloadableService.Unload"); }
};

// Returns the base pointer so that different task types fit in one braced list. T needs a default
// constructor; a task that takes arguments, such as GenericLoadTask with its path, is built with
// make_shared directly.
template <class T>
std::shared_ptr<Task> Make() {
    return std::make_shared<T>();
}

class GenericServiceTaskTest : public GenericTaskTest {
protected:
    // googletest constructs a new fixture for each test, so this reset keeps one test's trace and
    // count out of the next.
    GenericServiceTaskTest() {
        g_service_trace.clear();
        Greeter::made = 0;
    }

    // The global container registered in itself, as the first base task does.
    void RegisterGlobal() { ASSERT_TRUE(RunList({Make<ContainerInitializationTask>()})->completed); }
};

TEST_F(GenericServiceTaskTest, BaseAndSceneListsBuildTheGlobalContainerAndAChildPerScene) {
    container().RegisterInstance(std::make_shared<GlobalThing>());
    auto outcome = RunList(
        {Make<ContainerInitializationTask>(), Make<ContainerGenericInitializationTask<MenuContainer>>()});
    ASSERT_TRUE(outcome->completed);
    EXPECT_TRUE(log().Contains("Register container"));
    EXPECT_EQ(container().Resolve<Container>(), container_);

    auto menu = container().Resolve<MenuContainer>();
    ASSERT_NE(menu, nullptr);
    // The link to the parent has to be locked before use, so the child does not own it. The parent
    // already holds the child through its registration, and an owning link back would keep both
    // alive.
    EXPECT_EQ(menu->ParentContainer.lock(), container_);
    // Must come before the next list: RegisterAndLoadServiceTask builds the Greeter while it runs,
    // and _Scene has to be resolvable by then.
    menu->RegisterInstance(std::make_shared<SceneThing>());

    ASSERT_TRUE(RunList({Make<RegisterAndLoadServiceTask<Greeter, MenuContainer>>()})->completed);
    EXPECT_FALSE(container().IsRegistred<Greeter>());
    auto greeter = menu->Resolve<Greeter>();
    ASSERT_NE(greeter, nullptr);
    EXPECT_NE(greeter->_Global, nullptr);  // from the parent
    EXPECT_NE(greeter->_Scene, nullptr);
    // Initialize comes before Load, and both have happened by the time the list completes, without
    // waiting for a first Resolve.
    EXPECT_EQ(g_service_trace, (std::vector<std::string>{"Greeter.Initialize", "Greeter.Load"}));

    // A second visit of the scene replaces its container with a new, empty one.
    ASSERT_TRUE(RunList({Make<ContainerGenericInitializationTask<MenuContainer>>()})->completed);
    auto again = container().Resolve<MenuContainer>();
    // The local variable menu still holds the old container, so the new one cannot reuse its
    // address and the comparison is reliable.
    EXPECT_NE(again, menu);
    EXPECT_FALSE(again->IsRegistred<Greeter>());
    EXPECT_EQ(again->ParentContainer.lock(), container_);

    ASSERT_TRUE(RunList({Make<ContainerGenericDisposeTask<MenuContainer>>()})->completed);
    EXPECT_FALSE(container().IsRegistred<MenuContainer>());
}

// Every task that names a scene container, run before its scene's list created it, fails the
// list with a message naming the container; the tasks after it never run.
TEST_F(GenericServiceTaskTest, ATaskForASceneContainerNotYetCreatedFailsTheList) {
    // With the global container registered, the failures below can only concern the scene
    // container that a case names.
    RegisterGlobal();
    // Rules out a missing loader as the reason the GenericLoadTask case fails.
    container().RegisterSingleton<IResourceLoaderService, ResourceLoaderService>();
    std::vector<std::shared_ptr<Task>> cases = {
        Make<RegisterAndLoadServiceTask<Greeter, MenuContainer>>(),
        Make<BaseServiceInitializationTask<IGreeter, Greeter, GameContainer>>(),
        Make<RegisterServiceAsTask<Greeter, IGreeter, MenuContainer>>(),
        Make<MapRegisteredServiceTo<Greeter, IGreeter, MenuContainer>>(),
        std::make_shared<GenericLoadTask<PanelsContainer, GameContainer>>("Prefabs/None"),
    };
    for (const auto& task : cases) {
        SCOPED_TRACE(task->GetType().FullName());
        auto after = std::make_shared<MarkTask>();
        auto outcome = RunList({task, after});
        EXPECT_FALSE(outcome->completed);
        EXPECT_EQ(outcome->failed, task.get());
        // The two searches together want a message that mentions _Container and a type name ending
        // in Container, which fits MenuContainer and GameContainer alike.
        EXPECT_NE(outcome->error.find("_Container"), std::string::npos) << outcome->error;
        EXPECT_NE(outcome->error.find("Container) is not registered"), std::string::npos) << outcome->error;
        EXPECT_FALSE(after->ran);
    }
    // The cases fail before a Greeter is constructed, so no half-registered service is left over.
    EXPECT_EQ(Greeter::made, 0);

    // Without the global container registered in itself, no scene container can be made.
    container().Unregister<Container>();
    auto outcome = RunList({Make<ContainerGenericInitializationTask<MenuContainer>>()});
    EXPECT_NE(outcome->failed, nullptr);
    EXPECT_NE(outcome->error.find("UnityDI.Container) is not registered"), std::string::npos)
        << outcome->error;
}

TEST_F(GenericServiceTaskTest, LazySingletonIsRegisteredUnderItsInterfaceAndMadeOnFirstResolve) {
    RegisterGlobal();
    // Nothing in this test registers GlobalThing or SceneThing, so Greeter's two dependencies
    // cannot be resolved when the singletons are made.
    container().IgnoreResolveErrors = true;
    ASSERT_TRUE(RunList({Make<BaseServiceInitializationTask<IGreeter, Greeter>>(),
                         Make<BaseServiceInitializationTask<Greeter>>()})
                    ->completed);
    EXPECT_EQ(Greeter::made, 0);
    auto first = container().Resolve<IGreeter>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Greeter::made, 1);
    EXPECT_EQ(container().Resolve<IGreeter>(), first);
    // Registered under the implementation too by the second entry: a separate singleton.
    auto own = container().Resolve<Greeter>();
    ASSERT_NE(own, nullptr);
    // IGreeter is a second base of Greeter and may sit at another address inside the object, so
    // the pointer is converted before it is compared.
    EXPECT_NE(static_cast<IGreeter*>(own.get()), first.get());
    EXPECT_TRUE(g_service_trace.empty());  // a singleton is neither initialized nor loaded

    // In a scene container it stays there.
    ASSERT_TRUE(RunList({Make<ContainerGenericInitializationTask<GameContainer>>(),
                         Make<BaseServiceInitializationTask<IGreeter, Greeter, GameContainer>>()})
                    ->completed);
    auto game = container().Resolve<GameContainer>();
    EXPECT_TRUE(game->IsRegistred<IGreeter>());
    // The scene container makes its own singleton. If the entry had registered it elsewhere, the
    // lookup could have reached the parent and returned first.
    EXPECT_NE(game->Resolve<IGreeter>(), first);
}

TEST_F(GenericServiceTaskTest, RegisterServiceAsGivesTheSameObjectUnderTheSecondType) {
    RegisterGlobal();
    container().IgnoreResolveErrors = true;
    // Order matters: the second entry looks up the Greeter that the first one made. The last two
    // entries find no usable object and still do not fail the list.
    auto outcome = RunList({Make<RegisterAndLoadServiceTask<Greeter>>(),
                            Make<RegisterServiceAsTask<Greeter, IGreeter>>(),
                            // not an IUnrelated: registered with no object
                            Make<RegisterServiceAsTask<Greeter, IUnrelated>>(),
                            // nothing registered as PlainService: the same, and the list goes on
                            Make<RegisterServiceAsTask<PlainService, IGreeter, Container>>()});
    ASSERT_TRUE(outcome->completed);
    // Still one construction after two registrations, so the second type shares the existing
    // object.
    EXPECT_EQ(Greeter::made, 1);
    EXPECT_TRUE(container().IsRegistred<IUnrelated>());
    // IsRegistred returning true does not promise an object: here the type is registered and
    // Resolve gives null.
    EXPECT_EQ(container().Resolve<IUnrelated>(), nullptr);
    EXPECT_EQ(container().Resolve<IGreeter>(), nullptr);  // replaced by the last entry

    // Running the entry again overwrites the null left under IGreeter, so a later registration of
    // the same type replaces the earlier one in either direction.
    ASSERT_TRUE(RunList({Make<RegisterServiceAsTask<Greeter, IGreeter>>()})->completed);
    auto greeter = container().Resolve<Greeter>();
    EXPECT_EQ(container().Resolve<IGreeter>().get(), static_cast<IGreeter*>(greeter.get()));
}

// The strict counterpart of RegisterServiceAsTask: where that one registers null and lets the list
// go on, this one stops it and registers nothing.
TEST_F(GenericServiceTaskTest, MapRegisteredServiceToFailsTheListWhenTheServiceIsMissing) {
    RegisterGlobal();
    container().IgnoreResolveErrors = true;
    auto after = std::make_shared<MarkTask>();
    auto map = Make<MapRegisteredServiceTo<Greeter, IGreeter>>();
    auto outcome = RunList({map, after});
    EXPECT_EQ(outcome->failed, map.get());
    EXPECT_EQ(outcome->error, "service not exists in container Test.GenericTasks.Greeter");
    EXPECT_FALSE(after->ran);
    EXPECT_FALSE(container().IsRegistred<IGreeter>());

    ASSERT_TRUE(RunList({Make<RegisterAndLoadServiceTask<Greeter>>(),
                         Make<MapRegisteredServiceTo<Greeter, IGreeter>>()})
                    ->completed);
    EXPECT_EQ(container().Resolve<IGreeter>().get(),
              static_cast<IGreeter*>(container().Resolve<Greeter>().get()));

    // A service that is not of the second type fails too, rather than mapping it to nothing.
    outcome = RunList({Make<MapRegisteredServiceTo<Greeter, IUnrelated>>()});
    EXPECT_NE(outcome->failed, nullptr);
    EXPECT_FALSE(container().IsRegistred<IUnrelated>());
}

TEST_F(GenericServiceTaskTest, UnloadListUnloadsTheSceneContextThenDropsTheContainer) {
    RegisterGlobal();
    container().RegisterInstance<ILogger>(std::make_shared<Logger>());
    container().RegisterInstance(std::make_shared<SignalBus>());
    // The context has to be loaded before MenuThingService, which attaches itself to it;
    // ServiceCount below is then 1.
    ASSERT_TRUE(RunList({Make<ContainerGenericInitializationTask<MenuContainer>>(),
                         Make<RegisterAndLoadServiceTask<MainMenuContext, MenuContainer>>(),
                         Make<RegisterAndLoadServiceTask<MenuThingService, MenuContainer>>()})
                    ->completed);
    // Holding the container and the context here keeps both usable for the checks after the last
    // list has dropped their registrations.
    auto menu = container().Resolve<MenuContainer>();
    auto context = menu->Resolve<MainMenuContext>();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->ServiceCount(), 1u);
    EXPECT_FALSE(container().IsRegistred<MainMenuContext>());  // only the scene container sees it

    // Unloading must come before disposal. With the container already gone, the unload entry
    // merely logs its line and completes, so in the reverse order MenuThingService.Unload would be
    // missing from the trace.
    ASSERT_TRUE(RunList({Make<UnregisterAndUnloadServiceTask<MainMenuContext, MenuContainer>>(),
                         Make<ContainerGenericDisposeTask<MenuContainer>>()})
                    ->completed);
    EXPECT_TRUE(log().Contains("Unloading <b>MainMenuContext</b>"));
    EXPECT_EQ(g_service_trace,
              (std::vector<std::string>{"MenuThingService.Load", "MenuThingService.Unload"}));
    EXPECT_FALSE(menu->IsRegistred<MainMenuContext>());
    EXPECT_FALSE(container().IsRegistred<MenuContainer>());
}

TEST_F(GenericServiceTaskTest, UnregisterAndUnloadOnlyUnloadsWhatIsUnloadableAndOnlyLogsWithoutItsContainer) {
    RegisterGlobal();
    container().IgnoreResolveErrors = true;
    ASSERT_TRUE(RunList({Make<RegisterAndLoadServiceTask<PlainService>>(),
                         Make<RegisterAndLoadServiceTask<UnloadableService>>(),
                         Make<UnregisterAndUnloadServiceTask<PlainService>>(),
                         Make<UnregisterAndUnloadServiceTask<UnloadableService>>()})
                    ->completed);
    EXPECT_FALSE(container().IsRegistred<PlainService>());
    EXPECT_FALSE(container().IsRegistred<UnloadableService>());
    // One line for four tasks: PlainService has no lifecycle interface and UnloadableService has
    // nothing to call on load.
    EXPECT_EQ(g_service_trace, (std::vector<std::string>{"UnloadableService.Unload"}));

    // The menu's container is gone: the entry logs its line and the list goes on.
    log().Clear();
    auto after = std::make_shared<MarkTask>();
    // MenuContainer was not created in this test. Registration tasks fail in that state, but an
    // unload entry lets the rest of the list run.
    auto outcome = RunList({Make<UnregisterAndUnloadServiceTask<MainMenuContext, MenuContainer>>(), after});
    EXPECT_TRUE(outcome->completed);
    EXPECT_TRUE(after->ran);
    EXPECT_TRUE(log().Contains("Unloading <b>MainMenuContext</b>"));
}

// RegisterGlobal is not called here: this task works on the global container without it being
// registered in itself.
TEST_F(GenericServiceTaskTest, BaseUnregisterTaskDropsTheUnnamedRegistrationFromTheGlobalContainer) {
    container().RegisterInstance(std::make_shared<PlainService>());
    // The same type under a name is a separate registration, and IsRegistred without a name does
    // not count it.
    container().RegisterInstance(std::make_shared<PlainService>(), std::string("named"));
    ASSERT_TRUE(RunList({Make<BaseUnregisterTask<PlainService>>()})->completed);
    EXPECT_FALSE(container().IsRegistred<PlainService>());
    EXPECT_TRUE(container().IsRegistred<PlainService>(std::string("named")));
}

}  // namespace
}  // namespace fox::core::testing
