/*
 * Runs the back-end's start-up tasks on the sample content and checks what they leave in the
 * container. DefinitionsTasks gives the common beginning of a list; a test appends the task it is
 * about, registers a profile or a command log where needed, and runs the list. The results are
 * then resolved from the container: definition tables, localization and the rules. The replay
 * tests build a log with a separate game and compare serial, hash and balance after start-up.
 * Failures come in two forms, a reported outcome for a missing dependency and an exception for
 * data a task cannot work with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/definitions/DefinitionsProviderService.h"
#include "backend/startup/BackendInitializationTask.h"
#include "backend/startup/BackendStartupEntries.h"
#include "backend/startup/DefinitionsInitializationTask.h"
#include "backend/startup/LocalizationInitializationTask.h"
#include "backend/startup/SharedLogicInitializationTask.h"
#include "backend/tests/commands/CommandProcessorTestSupport.h"
#include "cmake/TestPaths.h"
#include "core/data/IDataProvider.h"
#include "core/localization/ILocalization.h"
#include "core/localization/LocalizationData.h"
#include "core/localization/LocalizationService.h"
#include "core/localization/LocalizationSettings.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/tasks/generic/BaseServiceInitializationTask.h"
#include "core/tasks/generic/ContainerInitializationTask.h"
#include "core/tests/tasks/GenericTaskTestSupport.h"
#include "engine/resources/ResourceStore.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/IGameDefinitions.h"
#include "shared-logic/definitions/LocalizationDefContainer.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::backend::startup::testing {
namespace {

using core::Task;

// A service that takes two definition tables by injection.
class LevelsReader : public rt::Object {
    FOX_INLINE_CLASS(LevelsReader, "Tests.Startup.LevelsReader", rt::Object)
    FOX_DEPENDENCIES(LevelsReader, FOX_DEPENDENCY(_Levels), FOX_DEPENDENCY(_Tutorials))
public:
    // One list and one map, so that injection is checked for both shapes of table.
    std::shared_ptr<shared::DefsList<shared::PlayerLevelsDef>> _Levels;
    std::shared_ptr<shared::DefsMap<shared::TutorialDef>> _Tutorials;
};

// The start-up tasks on the sample game's content.
class StartupTasksTest : public core::testing::GenericTaskTest {
protected:
    StartupTasksTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        // Several tests ask for a service that must be absent and compare the answer with null, so
        // a failed resolve must not be an error in itself.
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(std::make_shared<core::LocalizationSettings>());
    }
    template <class T>
    static std::shared_ptr<Task> Make() {
        return std::make_shared<T>();
    }
    // The order counts: the container and the resource loader are registered before the
    // definitions task that loads the content. Each call makes new tasks, and callers append
    // theirs at the end, where the definitions are already in place.
    std::vector<std::shared_ptr<Task>> DefinitionsTasks() {
        return {Make<core::ContainerInitializationTask>(),
                Make<core::BaseServiceInitializationTask<core::IResourceLoaderService,
                                                         core::ResourceLoaderService>>(),
                Make<DefinitionsInitializationTask>()};
    }
};

TEST_F(StartupTasksTest, TheDefinitionsAreOneProviderAndEveryTableIsInjectable) {
    ASSERT_TRUE(RunList(DefinitionsTasks())->completed);
    auto service = container().Resolve<DefinitionsProviderService>();
    ASSERT_NE(service, nullptr);
    auto definitions = container().Resolve<core::IDataProvider<shared::Definitions>>();
    auto localization = container().Resolve<core::IDataProvider<shared::LocalizationDefContainer>>();
    // Two interface pointers to one object need not hold the same address, so both are brought to
    // the common object type before they are compared.
    EXPECT_EQ(core::ToObject(definitions), core::ObjectPtr(service));
    EXPECT_EQ(core::ToObject(localization), core::ObjectPtr(service));
    const auto defs = definitions->Data();
    ASSERT_NE(defs, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<shared::IGameDefinitions>(defs),
              container().Resolve<shared::IGameDefinitions>());
    EXPECT_FALSE(localization->Data()->LocalizationDef->empty());

    // Every table, the maps included, whatever its size.
    EXPECT_EQ(defs->Fields().size(), 77u);
    for (const shared::DefinitionsField& field : defs->Fields()) {
        // Names the table in a failure, since the assertion below stops the test at the first one
        // that is missing.
        SCOPED_TRACE(field.FieldName);
        core::ObjectPtr table = container().Resolve(field.FieldType());
        ASSERT_NE(table, nullptr);
        // Compares pointers, not contents: the container must hand out the very table the
        // definitions hold, not a copy.
        EXPECT_EQ(table, field.Get(*defs));
    }
    LevelsReader reader;
    container().BuildUp(reader);
    EXPECT_EQ(reader._Levels, defs->PlayerLevelsDefs);
    EXPECT_FALSE(reader._Levels->empty());
    EXPECT_EQ(reader._Tutorials, defs->TutorialDefDict);
}

// No task runs here. Constructing the service is enough to register the tables, and a table
// without rows must still resolve to an object, so that a consumer can iterate it without a null
// check.
TEST_F(StartupTasksTest, AnEmptyTableIsRegisteredToo) {
    auto defs = std::make_shared<shared::Definitions>();
    DefinitionsProviderService service(defs, std::make_shared<shared::LocalizationDefContainer>());
    auto levels = container().Resolve<shared::DefsList<shared::PlayerLevelsDef>>();
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(levels->empty());
    EXPECT_EQ(levels, defs->PlayerLevelsDefs);
}

TEST_F(StartupTasksTest, EveryConsumerOfTheLocalizationGetsTheOneLocalizationData) {
    auto tasks = DefinitionsTasks();
    tasks.push_back(Make<LocalizationInitializationTask>());
    ASSERT_TRUE(RunList(tasks)->completed);
    // Resolved twice to show that the registration is a single shared instance; a new one per
    // resolve could let consumers disagree about the current locale.
    auto first = container().Resolve<core::ILocalization>();
    auto second = container().Resolve<core::ILocalization>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(core::ToObject(first), core::ToObject(container().Resolve<core::LocalizationData>()));
    // What consumers receive is the data object, not the service that prepared it.
    EXPECT_EQ(std::dynamic_pointer_cast<core::LocalizationService>(first), nullptr);
    EXPECT_EQ(first->Get("Items/CURRENCY_SOFT/Name"), "Credits");
    // The service made by the task chose the device's locale and stored it for the data.
    EXPECT_EQ(first->CurrentLocale(), "en_US");
    EXPECT_EQ(engine().playerPrefs().GetString("CurrentLocale", ""), "en_US");
}

// The container task runs in a list of its own first, so the exception can come from the
// localization task alone. It leaves RunList as an exception instead of a failed outcome, and no
// half-built localization may stay registered.
TEST_F(StartupTasksTest, TheLocalizationWithoutDefinitionsThrows) {
    ASSERT_TRUE(RunList({Make<core::ContainerInitializationTask>()})->completed);
    EXPECT_THROW(RunList({Make<LocalizationInitializationTask>()}), std::runtime_error);
    EXPECT_EQ(container().Resolve<core::ILocalization>(), nullptr);
}

// The id is fixed so that the game that writes a log, the simulated back-end and the profile under
// test all describe the same player. Each call returns a separate object, because the rules change
// the profile they are built over.
std::shared_ptr<S::UserProfile> Profile() {
    auto profile = std::make_shared<S::UserProfile>();
    const auto id = rt::Guid::Parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301").ToByteArray();
    profile->UserId = rt::Bytes(id.begin(), id.end());
    return profile;
}

TEST_F(StartupTasksTest, TheRulesAreBuiltOverTheProfileAndTheDefinitions) {
    auto tasks = DefinitionsTasks();
    tasks.push_back(Make<SharedLogicInitializationTask>());
    container().RegisterInstance(Profile());
    auto outcome = RunList(tasks);
    ASSERT_TRUE(outcome->completed) << outcome->error;
    auto logic =
        std::dynamic_pointer_cast<shared::SharedLogicCore>(container().Resolve<shared::ISharedLogic>());
    ASSERT_NE(logic, nullptr);
    // Pointer equality again: the rules must work on the provider's definitions, not on a second
    // loaded set.
    EXPECT_EQ(logic->Defs(), container().Resolve<core::IDataProvider<shared::Definitions>>()->Data());
    // Its log reaches the console.
    logic->Log("the rules speak");
    EXPECT_TRUE(log().Contains("the rules speak"));
}

// The log of a run on the sample game: `count` commands from serial `first`, each gaining 10 credits
// and carrying the hash it left, as the command processor writes them.
std::shared_ptr<backend::testing::MemoryStorage> LogOf(std::int32_t first, std::int32_t count) {
    auto storage = std::make_shared<backend::testing::MemoryStorage>();
    shared::test::InventoryTestGame game(Profile());
    // Puts the game one step before the log. For LogOf(5, 2) the serial is set to 4, and the loop
    // then processes 5 and 6.
    game.engine.CommandSerialNumber(first - 1);
    for (std::int32_t serial = first; serial < first + count; ++serial) {
        auto command = shared::test::InventoryTestGame::SignalCommand(
            serial,
            std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("CURRENCY_SOFT"), 10));
        game.engine.Process(*command);
        Command stored;
        stored.SerialNumber = serial;
        stored.SerializedCommandData = command->SerializedCommandData;
        stored.Timestamp = command->Timestamp;
        // Must be read after Process, since replay compares it with the state reached once this
        // command has been applied.
        stored.Hash = game.engine.GetStateControlHash();
        storage->AddCommand(stored);
    }
    return storage;
}

// Nothing replayed the log at start-up: the rules stood at the back-end's serial, the next command
// took a serial the log held, and the log's batch could never match.
TEST_F(StartupTasksTest, TheRulesStandWhereTheCommandLogLeftThem) {
    // The log is 1..3 in each case, and just the serials above the back-end's are replayed. With
    // the back-end at 2, the profile already holds 20 credits from the log and command 3 adds 10,
    // giving 30 in total; with it at 3, nothing is left to apply.
    const struct {
        const char* what;
        std::int32_t backEndSerial;  // what the back-end has taken of the log 1..3
        std::int32_t logFirst;
    } cases[] = {{"none of it", 0, 1}, {"a part", 2, 1}, {"all of it", 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one container, so the rules and the profile of the previous case are
        // removed before new ones are built.
        container().Unregister<shared::ISharedLogic>();
        container().Unregister<S::UserProfile>();
        auto commandLog = LogOf(c.logFirst, 3);
        container().RegisterInstance<IStorage>(commandLog);
        // The back-end's profile after the commands it took.
        shared::test::InventoryTestGame backEnd(Profile());
        for (std::int32_t serial = 1; serial <= c.backEndSerial; ++serial)
            backEnd.engine.Process(*shared::test::InventoryTestGame::SignalCommand(
                serial, std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
                            std::string("CURRENCY_SOFT"), 10)));
        // The trip through the serialized form gives start-up a profile of its own, carrying the
        // back-end's serial and balance but sharing no object with the back-end's engine.
        container().RegisterInstance(
            shared::Serializer::Deserialize<S::UserProfile>(backEnd.engine.SerializedState()));
        // Takes the back-end's gains off again to get the starting balance. At serial 2 the
        // balance is the start plus 20, and 20 is subtracted, so each case can expect the same
        // start plus 30.
        const std::int32_t before = backEnd.Balance("CURRENCY_SOFT") - 10 * c.backEndSerial;

        auto tasks = DefinitionsTasks();
        tasks.push_back(Make<SharedLogicInitializationTask>());
        auto outcome = RunList(tasks);
        ASSERT_TRUE(outcome->completed) << outcome->error;
        auto logic = container().Resolve<shared::ISharedLogic>();
        EXPECT_EQ(logic->CommandSerialNumber(), 3);
        // The hash stored with the log's last command is the reference, so the whole hashed state
        // has to agree, not the credits alone.
        EXPECT_EQ(logic->GetStateControlHash(), *commandLog->commands.at(3).Hash);
        auto inventory = core::ObjectCast<shared::InventoryModule>(
            logic->GetModule(rt::TypeOf<shared::InventoryModule>()));
        EXPECT_EQ(inventory->Inventory()
                      ->ItemsMap.at("CURRENCY_SOFT")
                      ->GetData<shared::protocol::CurrencyData>()
                      ->CurrentValue(),
                  before + 30);
        EXPECT_FALSE(log().Contains(engine::LogType::Warning, "replays to another state"));
        // The log stays until the back-end accepts its batch.
        EXPECT_EQ(commandLog->commands.size(), 3u);
        // What the replayed commands announced is not announced again.
        int gained = 0;
        inventory->CurrencyGained->Subscribe([&](const std::string&, const std::int32_t&) { ++gained; });
        // Delivers whatever is still scheduled. An announcement left over from the replay would
        // reach the subscriber just added and raise the count.
        logic->OnExecuteScheduled().Invoke();
        EXPECT_EQ(gained, 0);
    }
}

TEST_F(StartupTasksTest, ALogThatDoesNotFitTheProfileIsReportedAndTheProfileKept) {
    auto tasks = DefinitionsTasks();
    tasks.push_back(Make<SharedLogicInitializationTask>());
    // Serials 5..6 after a profile at 0: commands are missing between them.
    container().RegisterInstance<IStorage>(LogOf(5, 2));
    container().RegisterInstance(Profile());
    auto outcome = RunList(tasks);
    ASSERT_TRUE(outcome->completed) << outcome->error;
    // The log is left out as a whole: serial 5 does not follow 0, so neither of its commands may
    // touch the profile.
    EXPECT_EQ(container().Resolve<shared::ISharedLogic>()->CommandSerialNumber(), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "the command log 5..6 does not apply to the profile at serial 0"));

    // A log whose last hash is not what the replay reaches is replayed, and said to differ.
    container().Unregister<shared::ISharedLogic>();
    auto drifted = LogOf(1, 2);
    // Spoils the hash of the last command and nothing else, so the serials still fit and the
    // replay itself goes through.
    drifted->commands.at(2).Hash = 12345;
    container().RegisterInstance<IStorage>(drifted);
    container().RegisterInstance(Profile());
    // The definitions registered by the first run are still in the container, so the rules task is
    // enough here.
    ASSERT_TRUE(RunList({Make<SharedLogicInitializationTask>()})->completed);
    // A differing hash leads to a warning; the replayed commands are kept and the serial stands at
    // 2, not back at 0.
    EXPECT_EQ(container().Resolve<shared::ISharedLogic>()->CommandSerialNumber(), 2);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the command log 1..2 replays to another state"));
}

// The definitions are loaded first, so the profile without an id is the one thing wrong. It is
// registered and therefore not a missing dependency, which is why the failure is an exception. No
// rules may be left in the container afterwards.
TEST_F(StartupTasksTest, AProfileTheRulesCannotTakeThrowsOutOfTheTask) {
    ASSERT_TRUE(RunList(DefinitionsTasks())->completed);
    container().RegisterInstance(std::make_shared<S::UserProfile>());  // no player id
    EXPECT_ANY_THROW(RunList({Make<SharedLogicInitializationTask>()}));
    EXPECT_EQ(container().Resolve<shared::ISharedLogic>(), nullptr);
}

// A dependency that is missing does not throw: the run ends uncompleted, the outcome points to the
// task that failed, and its error names what was absent.
TEST_F(StartupTasksTest, EachTaskReportsWhatItCannotRunWithout) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Task>> tasks;
        // Compared by address. The task lists are copied into the cases, but the copies share the
        // same task objects, so the pointer stays valid and still matches.
        const Task* failing;
        // Looked for as a part of the error text, so the rest of the message may change freely.
        const char* field;
    };
    auto noProfile = DefinitionsTasks();
    noProfile.push_back(Make<SharedLogicInitializationTask>());
    auto noDefinitions = std::vector<std::shared_ptr<Task>>{Make<core::ContainerInitializationTask>(),
                                                            Make<SharedLogicInitializationTask>()};
    auto noContainer = std::vector<std::shared_ptr<Task>>{Make<BackendInitializationTask>()};
    const std::vector<Case> cases = {
        {"rules without a profile", noProfile, noProfile.back().get(), "_UserProfile"},
        {"rules without definitions", noDefinitions, noDefinitions.back().get(),
         "IDataProvider<Definitions>"},
        {"back end without the container", noContainer, noContainer.back().get(), "_Container"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lists that need the container begin with the task that registers it. The last list has
        // no such task, so a registration left by an earlier case would hide the failure it
        // expects.
        container().Unregister<core::Container>();
        container().Unregister<S::UserProfile>();
        if (std::string(c.what) == "rules without definitions") {
            // The first case has loaded the definitions into this container. They are taken out
            // and a profile is put in, so that the definitions are what this case lacks.
            container().Unregister<core::IDataProvider<shared::Definitions>>();
            container().RegisterInstance(Profile());
        }
        auto outcome = RunList(c.tasks);
        EXPECT_FALSE(outcome->completed);
        EXPECT_EQ(outcome->failed, c.failing);
        EXPECT_NE(outcome->error.find(c.field), std::string::npos) << outcome->error;
    }
    EXPECT_EQ(container().Resolve<shared::ISharedLogic>(), nullptr);
    // The back-end task must fail before its body runs, so its message may not appear.
    EXPECT_FALSE(log().Contains("Back end initialization task run!"));
}

TEST_F(StartupTasksTest, TheEntriesAreNamedAsTheStartUpListsNameThem) {
    std::vector<std::string> names;
    // Each entry pairs a name with a factory. The comparison below covers order as well as
    // spelling, so adding, renaming or moving an entry means updating the expected list.
    for (const auto& [name, make] : Entries()) {
        names.push_back(name);
        // Kept alive while the second task is made; otherwise the new task could reuse the freed
        // address and look like the same one.
        auto first = make();
        ASSERT_NE(first, nullptr) << name;
        // A list gets a task of its own every time.
        EXPECT_NE(first, make()) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"DefinitionsInitializationTask",
                                               "LocalizationInitializationTask", "BackendInitializationTask",
                                               "LoginTask", "SharedLogicInitializationTask",
                                               "SharedTimeContextService", "InventoryListenerService",
                                               "load ABTestSettingsProvider from ABTestSettings",
                                               "ABTestingService", "BackendMailingService"}));
    EXPECT_EQ(Entries()[0].second()->GetType().Name(), "DefinitionsInitializationTask");
}

}  // namespace
}  // namespace fox::backend::startup::testing
