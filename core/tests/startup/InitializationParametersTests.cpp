/*
 * Pins the start-up tables of InitializationParameters and what happens when their entries become
 * tasks. The first two tests read names and bindings without a fixture. The rest use StartUpTest,
 * whose Bind and BindNote remember the entry names so that its destructor can unbind them; binding
 * directly would leak a factory into later tests of the process. Tasks that run write to the
 * shared StartUpTrace, and the tests compare it as a whole, so both order and absence count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/contexts/CoreContext.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/scenes/LoadingScreenService.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/startup/StartUpTestSupport.h"
#include "core/ui/UIHolderService.h"

namespace fox::core::testing {
namespace {

using List = InitializationParameters::List;

class Storage : public rt::Object {
    FOX_INLINE_CLASS(Storage, "Test.StartUp.Storage", rt::Object)
};

// Registers a Storage in the global container, as an earlier entry of a list would.
class RegisterStorageTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(RegisterStorageTask, "Test.StartUp.RegisterStorageTask", AutoCompletedTask)
protected:
    void AutoCompletedRun() override {
        StartUpTrace().push_back("register storage");
        ContainerHolder::Container()->RegisterInstance<Storage>(std::make_shared<Storage>());
    }
};

// Needs what an earlier entry registered and what the base list's core entries made.
class NeedsStorageTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(NeedsStorageTask, "Test.StartUp.NeedsStorageTask", AutoCompletedTask)
    FOX_DEPENDENCIES(NeedsStorageTask, FOX_DEPENDENCY(_Storage), FOX_DEPENDENCY(_SignalBus))
protected:
    void AutoCompletedRun() override {
        // Records what had been injected by the time the task ran. Storage enters the container
        // only when RegisterStorageTask runs, so injecting a whole list up front would leave
        // "storage missing" here.
        StartUpTrace().push_back(std::string("storage ") + (_Storage ? "injected" : "missing") + ", bus " +
                                 (_SignalBus ? "injected" : "missing"));
    }

private:
    std::shared_ptr<Storage> _Storage;
    std::shared_ptr<SignalBus> _SignalBus;
};

TEST(InitializationParametersTable, ListsHaveTheirEntriesInOrder) {
    // One row of expectations: the number of names in a list and the two at its ends. Adding or
    // removing an entry of a table means changing its count here.
    struct Case {
        List list;
        std::size_t count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {List::BaseTasks, 52, "ContainerInitializationTask", "ItemWidgetPoolService"},
        {List::BackendWithServices, 38, "GooglePlayLoginProvider", "TestingContextService"},
        {List::ChooseSceneForLoad, 1, "InitialTutorialRunTask", "InitialTutorialRunTask"},
        {List::MenuInitializationTasks, 36,
         "GenericLoadUITask of MenuContainer from Prefabs/UI/Builds/MenuCanvas",
         "GameHUDCustomizationMenuService"},
        {List::MenuUnloadTasks, 3,
         "SetMenuUIDefaultStateTask of MenuContainer from Prefabs/UI/Builds/MenuCanvas",
         "ContainerGenericDisposeTask of MenuContainer"},
        {List::MatchmakingInitializationTasks, 13, "MaxMMTimeService", "WaitForBattlePreWarmTask"},
        {List::MatchmakingUnloadTasks, 4, "unregister and unload MatchmakingService",
         "ContainerGenericDisposeTask of MatchMakingContainer"},
        // 106 and the in-battle equipment panel.
        {List::GameInitializationTasks, 107, "GameObjectPoolContainer", "HandleClientLoadedTask"},
        {List::GameUnloadTasks, 7, "unregister and unload GameContext from GameContainer",
         "UnloadBattleResourcesTask"},
        {List::OfflineInitializerTasks, 42, "GooglePlayLoginProvider", "BattlePreWarmTask (forced)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(InitializationParameters::ListName(c.list));
        // Entries gives names whether or not a factory is bound to them: BackendWithServices
        // counts 38 here although nothing has been bound to LoginTask.
        std::vector<std::string> entries = InitializationParameters::Entries(c.list);
        // Must stop the test on a mismatch, because front() and back() below are undefined on an
        // empty vector.
        ASSERT_EQ(entries.size(), c.count);
        EXPECT_EQ(entries.front(), c.first);
        EXPECT_EQ(entries.back(), c.last);
        // A set drops duplicates, so equal sizes prove the names unique within the list. Bindings
        // are made by name, which is why the forced pre-warm has a name of its own.
        EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()).size(), entries.size())
            << "a repeated entry";
    }
    std::vector<std::string> base = InitializationParameters::Entries(List::BaseTasks);
    // Zero-based position of a name. A name that is not in the list gives the list's size, 52, so
    // it fails the comparison instead of reading past the end.
    auto at = [&](const char* name) { return std::find(base.begin(), base.end(), name) - base.begin(); };
    // Definitions, localization and the scene manager must stay neighbours in this order, at 8, 9
    // and 10.
    EXPECT_EQ(at("DefinitionsInitializationTask"), 8);
    EXPECT_EQ(at("LocalizationInitializationTask"), 9);
    EXPECT_EQ(at("SceneManagerService"), 10);
    EXPECT_EQ(at("load AudioSourcesHolder from Prefabs/Audio/AudioSources"), 39);
}

TEST(InitializationParametersTable, BindingNamesAnEntry) {
    EXPECT_THROW(InitializationParameters::Bind("NoSuchTask", [] { return std::make_shared<NoteTask>(); }),
                 std::invalid_argument);
    // A null factory is refused even for a name that exists, and the refusal leaves the entry
    // unbound, as the next line checks.
    EXPECT_THROW(InitializationParameters::Bind("LoginTask", nullptr), std::invalid_argument);
    EXPECT_FALSE(InitializationParameters::IsBound("LoginTask"));
    EXPECT_TRUE(InitializationParameters::IsBound("SceneManagerService"));
    // Creating an unbound entry gives null rather than throwing.
    EXPECT_EQ(InitializationParameters::Create("LoginTask"), nullptr);
}

TEST_F(StartUpTest, UnboundEntriesAreLeftOutAndListed) {
    // Counted instead of written as a number, so the test holds however many base entries core
    // binds itself. Built and unbound entries must add up to the 52 of the table.
    const std::size_t unbound = InitializationParameters::UnboundEntries(List::BaseTasks).size();
    EXPECT_EQ(InitializationParameters::BaseTasks().size(), 52 - unbound);
    std::vector<std::string> all = InitializationParameters::UnboundEntries();
    EXPECT_NE(std::find(all.begin(), all.end(), "LoginTask"), all.end());
    EXPECT_EQ(std::find(all.begin(), all.end(), "SignalBus"), all.end());
    // The query without a list covers the lists together, and a name still appears once in its
    // result.
    EXPECT_EQ(std::count(all.begin(), all.end(), "PhotonInitializationTask"), 1) << "one name per entry";

    BindNote("LoginTask");
    // Binding one of the 38 entries leaves 37 unbound, and the built list holds just that one
    // task.
    EXPECT_EQ(InitializationParameters::UnboundEntries(List::BackendWithServices).size(), 37u);
    ASSERT_EQ(InitializationParameters::BackendWithServices().size(), 1u);
    // A higher layer may replace a core entry, and unbinding gives core's back.
    BindNote("SignalBus");
    TaskList base = InitializationParameters::BaseTasks();
    // SignalBus already had core's factory, so replacing it changes neither the number of unbound
    // entries nor the size of the list.
    EXPECT_EQ(base.size(), 52 - unbound);
    // The fixture's destructor unbinds SignalBus once more, since the name is still in bound_.
    // Unbind therefore has to accept an entry that is already back to core's factory.
    InitializationParameters::Unbind("SignalBus");
    EXPECT_TRUE(InitializationParameters::IsBound("SignalBus"));
}

TEST_F(StartUpTest, EveryCallBuildsNewTaskObjects) {
    // Without this note BackendWithServices would build an empty list and stop at the check for
    // emptiness below.
    BindNote("LoginTask");
    BindNote("InitialTutorialRunTask");
    BindNote("MainMenuUiPanelsService");
    for (List list :
         {List::BaseTasks, List::BackendWithServices, List::ChooseSceneForLoad, List::MenuInitializationTasks,
          List::MenuUnloadTasks, List::MatchmakingInitializationTasks, List::MatchmakingUnloadTasks,
          List::GameUnloadTasks, List::OfflineInitializerTasks}) {
        SCOPED_TRACE(InitializationParameters::ListName(list));
        TaskList first = InitializationParameters::Build(list);
        TaskList second = InitializationParameters::Build(list);
        ASSERT_FALSE(first.empty());
        ASSERT_EQ(first.size(), second.size());
        // Comparing addresses works only because both lists are still alive: a freed task's
        // address could be given to a new one. The last check also proves that no object occurs
        // twice within the first list.
        std::set<Task*> seen;
        for (const auto& task : first) seen.insert(task.get());
        for (const auto& task : second) EXPECT_EQ(seen.count(task.get()), 0u);
        EXPECT_EQ(seen.size(), first.size());
    }
}

TEST_F(StartUpTest, BaseListRunsInOrderAndInjectsEachTaskJustBeforeItRuns) {
    // Two real entries are replaced by a producer and a consumer, and the last entry by a note.
    // The other bound base tasks run too but write nothing to the trace, so its third line shows
    // that the list reached its end.
    Bind("PlayerPrefsStorage as IStorage", [] { return std::make_shared<RegisterStorageTask>(); });
    Bind("UnsafeDataStorageService", [] { return std::make_shared<NeedsStorageTask>(); });
    BindNote("ItemWidgetPoolService");

    // No engine step follows: the bound base tasks must complete synchronously for the next check
    // to pass.
    auto outcome = RunList(InitializationParameters::BaseTasks());
    ASSERT_TRUE(outcome->completed) << outcome->failedTask << ": " << outcome->error;
    EXPECT_EQ(StartUpTrace(), (std::vector<std::string>{"register storage", "storage injected, bus injected",
                                                        "ItemWidgetPoolService"}));
    // The core entries built the global services.
    EXPECT_EQ(container().Resolve<Container>().get(), &container());
    EXPECT_NE(container().Resolve<CoreContext>(), nullptr);
    EXPECT_NE(container().Resolve<SignalBus>(), nullptr);
    EXPECT_NE(container().Resolve<SceneManagerService>(), nullptr);
    EXPECT_NE(container().Resolve<LoadingScreenService>(), nullptr);
    EXPECT_NE(container().Resolve<UIHolderService>(), nullptr);
    EXPECT_NE(container().Resolve<ICoroutineExecutor>(), nullptr);
    EXPECT_TRUE(log().Contains("Register container"));
    // The serializer's check ran and listed the wire types this program does not declare.
    EXPECT_TRUE(log().Contains("wire types declared; not declared yet: "));
}

TEST_F(StartUpTest, OfflineListLogsThenRunsTheBackEndEntriesFirst) {
    BindNote("LoginTask");
    BindNote("PhotonInitializationTask");
    BindNote("BattlePreWarmTask (forced)");
    // Bound on purpose although the offline list does not use it. Only the forced variant may
    // appear in the trace, which shows that the two names are separate entries.
    BindNote("BattlePreWarmTask");
    auto outcome = RunList(InitializationParameters::OfflineInitializerTasks());
    EXPECT_TRUE(log().Contains("Add services!"));
    ASSERT_TRUE(outcome->completed);
    // The order follows the table and not the order of binding; the forced pre-warm is the last
    // entry of the offline list.
    EXPECT_EQ(StartUpTrace(), (std::vector<std::string>{"LoginTask", "PhotonInitializationTask",
                                                        "BattlePreWarmTask (forced)"}));
}

}  // namespace
}  // namespace fox::core::testing
