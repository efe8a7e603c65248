/*
 * Starts initializer components the way the engine does and checks what they leave behind: the
 * Complete flag, StartUpTrace, the log, the container and StartUpOutcome. The right to run the
 * start-up belongs to the process, not to an object, so StartUpTest's destructor resets it between
 * tests. The first tests cover who may run and what a failure does, the next ones the menu, battle
 * and offline initializers on their own. The last part runs one initializer through a table of
 * cases to show that the outcome does not depend on console lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/MatchMakingContext.h"
#include "core/di/GameContainer.h"
#include "core/di/MatchMakingContainer.h"
#include "core/di/MenuContainer.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/LoadingScreenService.h"
#include "core/scenes/SceneManagerService.h"
#include "core/startup/ApplicationInitializer.h"
#include "core/startup/GameInitializer.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "core/startup/MenuInitializer.h"
#include "core/startup/OfflineGameInitializer.h"
#include "core/tests/startup/StartUpTestSupport.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "runtime/Json.h"

namespace fox::core::testing {
namespace {

// An initializer whose own list is one noted task.
class TestInitializer : public InitializerBase {
    FOX_INLINE_CLASS(TestInitializer, "TestInitializer", InitializerBase)
public:
    // name() is the name of the game object, so the trace tells which instance ran:
    // Create<TestInitializer>("First") leaves "First".
    TaskList ServicesInitializationTasks() override { return {std::make_shared<NoteTask>(name())}; }
};

// Needs the menu container from the first entry of the menu's list.
class NeedsMenuContainerTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(NeedsMenuContainerTask, "Test.StartUp.NeedsMenuContainerTask", AutoCompletedTask)
    FOX_DEPENDENCIES(NeedsMenuContainerTask, FOX_DEPENDENCY(_Container))
protected:
    void AutoCompletedRun() override {
        // The null check comes first because an uninjected container must end up as "no menu
        // scope" in the trace and not as a crash. Both the container and the MainMenuContext
        // registered in it are needed for the good answer.
        StartUpTrace().push_back(_Container && _Container->IsRegistred<MainMenuContext>() ? "menu scope ready"
                                                                                          : "no menu scope");
    }

private:
    std::shared_ptr<MenuContainer> _Container;
};

class InitializerTest : public StartUpTest {
protected:
    // Creates an initializer on a new game object and lets it wake up. With tasks that complete
    // synchronously, the whole start-up has run by the time this returns. The object stays in the
    // scene, and the caller gets a plain pointer that it must not delete.
    template <class T>
    T* Create(const std::string& name, bool disabled = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Inactive while the component is added, so that Awake waits until Disabled has been set.
        // On an active object the start-up would begin inside AddComponent.
        go->SetActive(false);
        T* initializer = go->AddComponent<T>();
        initializer->Disabled = disabled;
        go->SetActive(true);  // the engine creates it: Awake
        return initializer;
    }
};

TEST_F(InitializerTest, OnlyTheFirstInitializerOfTheProcessRuns) {
    TestInitializer* first = Create<TestInitializer>("First");
    TestInitializer* second = Create<TestInitializer>("Second");

    // Every task completed synchronously: complete before the creation returned.
    EXPECT_TRUE(first->Complete);
    // The first start-up had already ended when the second object was created. A finished start-up
    // therefore still blocks another one until ResetStartUp.
    EXPECT_FALSE(second->Complete);
    EXPECT_EQ(StartUpTrace(), (std::vector<std::string>{"First"}));
    EXPECT_TRUE(log().Contains("Start initialization on awake <b>TestInitializer</b>"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "initialization already requested"));
    EXPECT_TRUE(log().Contains("Services initialization complete"));
    EXPECT_TRUE(InitializerBase::InitializationRequested());
    // The initializer's own list holds nothing but the note, so the service can only come from the
    // base list.
    EXPECT_NE(container().Resolve<SceneManagerService>(), nullptr) << "the base list ran first";
}

// Being disabled must not use up the process's one start-up. The request flag is checked between
// the two creations, because the second one sets it.
TEST_F(InitializerTest, ADisabledInitializerLeavesTheStartUpToAnother) {
    TestInitializer* disabled = Create<TestInitializer>("Off", true);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Initializer disabled <b>TestInitializer</b>"));
    EXPECT_FALSE(InitializerBase::InitializationRequested());
    TestInitializer* enabled = Create<TestInitializer>("On");
    EXPECT_FALSE(disabled->Complete);
    EXPECT_TRUE(enabled->Complete);
    EXPECT_EQ(StartUpTrace(), (std::vector<std::string>{"On"}));
}

TEST_F(InitializerTest, AFailedTaskStopsTheStartUpAndIsLogged) {
    // InitialTutorialRunTask is the single entry of the list that chooses the scene, so this
    // failure strikes after the settings have been registered.
    Bind("InitialTutorialRunTask", [] { return std::make_shared<FailTask>(); });
    ApplicationInitializer* initializer = Create<ApplicationInitializer>("Start");
    EXPECT_FALSE(initializer->Complete);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error,
                       "Initialization task failed task: Test.StartUp.FailTask exception:broken on purpose"));
    // Settings are registered before the lists run.
    EXPECT_EQ(container().Resolve<LocalizationSettings>(), initializer->_LocalizationSettings);
    // The test assigns no connection settings to the initializer, yet an object with test mode off
    // must be registered.
    auto settings = container().Resolve<MatchmakerConnectionSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->TestMode);
    EXPECT_EQ(settings->MatchmakerAddress, "127.0.0.1");
}

TEST_F(InitializerTest, MenuOnItsOwnMakesItsScopeBeforeItsList) {
    // The probe takes the place of an entry of the menu's list, so it sees the container as a real
    // menu service would.
    Bind("MainMenuUiPanelsService", [] { return std::make_shared<NeedsMenuContainerTask>(); });
    MenuInitializer* initializer = Create<MenuInitializer>("Menu");
    EXPECT_TRUE(initializer->Complete);
    EXPECT_EQ(StartUpTrace(), (std::vector<std::string>{"menu scope ready"}));
}

TEST_F(InitializerTest, BattleOnItsOwnTestsMatchmakingOnItsOwnMap) {
    // The scene has to be open before the initializer wakes: its name decides the only available
    // level, here Lab.
    OpenScene("Lab");
    // This is the last entry of the battle list, so its note in the trace means that the list ran
    // to its end.
    BindNote("HandleClientLoadedTask");
    auto settings = std::make_shared<MatchmakerConnectionSettings>();
    settings->FakeAdditionalSearchTime = 3;
    // Create is not used here because the settings must also be in place before Awake.
    engine::GameObject* go = engine::GameObject::Create("Battle");
    go->SetActive(false);
    auto* initializer = go->AddComponent<GameInitializer>();
    initializer->_MatchmakerConnectionSettings = settings;
    go->SetActive(true);

    EXPECT_TRUE(settings->TestMode) << "set again after the settings were registered";
    auto levels = container().Resolve<GameLevelsSettings>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->AvailableLevels, (std::vector<SceneType>{SceneType::Lab}));
    // The matchmaking scope already exists while the start-up is still waiting.
    EXPECT_TRUE(container().IsRegistred<MatchMakingContainer>());
    // The matchmaking list waits for the extra search time.
    EXPECT_FALSE(initializer->Complete);
    // 3.5 seconds of engine time outlast the additional search time of 3 with half a second to
    // spare for the remaining tasks.
    step().RunFor(3.5);
    EXPECT_TRUE(initializer->Complete);
    EXPECT_TRUE(container().IsRegistred<GameContainer>());
    EXPECT_EQ(StartUpTrace(), (std::vector<std::string>{"HandleClientLoadedTask"}));
    EXPECT_TRUE(log().Contains("Start fight!"));
}

// The start scene's battle maps come from the content's asset, by scene type name.
TEST_F(InitializerTest, TheGameLevelsAssetNamesTheMapsAndDropsUnknownNames) {
    // Points resource loading at the repository's content folder, so the next load reads the real
    // asset and not a test double.
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    auto* shipped = engine::Resources::Load<GameLevelsSettings>(GameLevelsSettings::ResourcePath);
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->AvailableLevels,
              (std::vector<SceneType>{SceneType::Map2, SceneType::Lab, SceneType::Shipment}));
    EXPECT_FALSE(shipped->RandomMap);
    // Reads into a separate object, which leaves the loaded asset as it was. Of the three array
    // items only "Lab" names a scene type. "Atlantis" and the number 3 are dropped with a log line
    // for each, and the rest of the record is still read.
    auto read = std::make_shared<GameLevelsSettings>();
    read->ReadJson(
        nlohmann::json::parse(R"({"AvailableLevels": ["Lab", "Atlantis", 3], "RandomMap": true})"));
    EXPECT_EQ(read->AvailableLevels, (std::vector<SceneType>{SceneType::Lab}));
    EXPECT_TRUE(read->RandomMap);
    EXPECT_TRUE(log().Contains("GameLevelsSettings: unknown scene type Atlantis dropped"));
    EXPECT_TRUE(log().Contains("GameLevelsSettings: unknown scene type 3 dropped"));
}

TEST_F(InitializerTest, BattleOnItsOwnNeedsASceneOfTheBuild) {
    OpenScene("Matchmaking");
    // Makes a scene whose name is no scene type and activates it. The initializer looks its map up
    // by the name of the active scene, so the lookup fails, the name goes into the error line and
    // Complete stays false.
    engine::SceneManager::system().CreateScene("NotAMap");
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("NotAMap"));
    GameInitializer* initializer = Create<GameInitializer>("Battle");
    EXPECT_FALSE(initializer->Complete);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Requested value 'NotAMap' was not found."));
}

TEST_F(InitializerTest, OfflineBattleBuildsItsSceneAndReportsItsParts) {
    OpenScene("Lab");
    OfflineGameInitializer* initializer = Create<OfflineGameInitializer>("Offline");
    // Complete before any engine step, unlike the battle start-up above, which waits for its
    // search time.
    EXPECT_TRUE(initializer->Complete);
    EXPECT_TRUE(log().Contains("From scene started game initialized!"));
    auto manager = container().Resolve<SceneManagerService>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->CurrentSceneType(), SceneType::Lab);
    auto screen = container().Resolve<LoadingScreenService>();
    ASSERT_NE(screen, nullptr);
    using EventType = LoadingScreenCheckSignal::EventType;
    // The vectors are compared in order, so reporting the same three parts in another sequence
    // fails too.
    EXPECT_EQ(screen->Events(), (std::vector<EventType>{EventType::MenuLoaded, EventType::UnitLoaded,
                                                        EventType::WeaponLoaded}));
    // The line about the loaded scene is expected only after the engine has run some frames,
    // although the start-up itself is already complete.
    step().StepFrames(3);
    EXPECT_TRUE(log().Contains("scene Lab successfully loaded"));
    EXPECT_TRUE(container().IsRegistred<GameContainer>());
}

// Throws instead of reporting.
class ThrowTask : public Task {
    FOX_INLINE_CLASS(ThrowTask, "Test.StartUp.ThrowTask", Task)
public:
    // The exception leaves Run itself, where FailTask calls Fail. The start-up has to catch it,
    // and the outcome words it differently: "Initialization task threw: ..." instead of
    // "Initialization task failed task: ...".
    void Run() override { throw std::runtime_error("thrown on purpose"); }
};

// Words the end of its start-up its own way, or not at all.
class WordingInitializer : public InitializerBase {
    FOX_INLINE_CLASS(WordingInitializer, "WordingInitializer", InitializerBase)
public:
    enum class Words { AsLogged, Reworded, Silent };
    Words words = Words::AsLogged;
    // Must be set before the object is activated, because the start-up asks for the list during
    // Awake.
    std::shared_ptr<Task> task;

    TaskList ServicesInitializationTasks() override { return {task}; }

protected:
    void ServicesInitializationComplete() override {
        if (words == Words::AsLogged) return InitializerBase::ServicesInitializationComplete();
        if (words == Words::Reworded) ConsoleLog::Write(LogType::Log, "All services are up");
        // The base version is skipped on this path, so the flag has to be set here.
        Complete = true;
    }
    void ServicesInitializationFailed(Task& failed, const std::exception_ptr& error) override {
        if (words == Words::AsLogged) return InitializerBase::ServicesInitializationFailed(failed, error);
        // Silent falls through without doing anything. The outcome must still become Failed with
        // the full text, so it cannot depend on this hook calling the base.
        if (words == Words::Reworded) ConsoleLog::Write(LogType::Error, "A start-up step broke");
    }
};

// One case: how the initializer words its end, whether the console is off, which task it runs and
// the outcome expected. The task is held as a factory because the rows are built when the suite is
// instantiated, while the task must be new for the test that runs it.
struct OutcomeCase {
    const char* what;
    WordingInitializer::Words words;
    bool consoleOff;
    std::function<std::shared_ptr<Task>()> task;
    StartUpOutcome::State state;
    std::string error;
};

// Names the case in the test's listing rather than dumping its bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.what;
}

// Holds the type name of FailTask and the message it fails with; changing either in the test
// support means changing this text.
constexpr const char* kFailure =
    "Initialization task failed task: Test.StartUp.FailTask exception:broken on purpose";

class StartUpOutcomeTest : public InitializerTest, public ::testing::WithParamInterface<OutcomeCase> {};

// The host reads the outcome: a reworded or missing console line must not change how it ends.
TEST_P(StartUpOutcomeTest, TheOutcomeIsTheStartUpsWhateverItsLinesSay) {
    const OutcomeCase& c = GetParam();
    // Holds only if the previous test's fixture has reset the start-up.
    EXPECT_EQ(InitializerBase::Outcome().state, StartUpOutcome::State::NotStarted);
    // Off only while the start-up runs, and on again right after it, so that the log works for the
    // rest of the test.
    engine().console().set_logEnabled(!c.consoleOff);
    engine::GameObject* go = engine::GameObject::Create("Start");
    go->SetActive(false);
    auto* initializer = go->AddComponent<WordingInitializer>();
    initializer->words = c.words;
    initializer->task = c.task();
    go->SetActive(true);
    engine().console().set_logEnabled(true);

    // A reference to the live outcome, not a copy: the checks after ResetStartUp read the cleared
    // state through it.
    const StartUpOutcome& outcome = InitializerBase::Outcome();
    EXPECT_EQ(outcome.state, c.state);
    EXPECT_EQ(outcome.error, c.error);
    // Rows with the usual wording and the console on are left out, since there the lines are
    // supposed to appear.
    if (c.words != WordingInitializer::Words::AsLogged || c.consoleOff) {
        EXPECT_FALSE(log().Contains("Services initialization complete"));
        EXPECT_FALSE(log().Contains("Initialization task failed"));
    }
    // Ended: a later exception is not the start-up's.
    engine::Debug::LogException(std::logic_error("later"));
    EXPECT_EQ(outcome.state, c.state);
    InitializerBase::ResetStartUp();
    EXPECT_EQ(outcome.state, StartUpOutcome::State::NotStarted);
    EXPECT_EQ(outcome.error, "");
}

using Words = WordingInitializer::Words;
using State = StartUpOutcome::State;
// This function and the two after it are the factories named in the rows. The test calls the row's
// factory once, before activation.
std::shared_ptr<Task> Completes() {
    return std::make_shared<NoteTask>("done");
}
std::shared_ptr<Task> Fails() {
    return std::make_shared<FailTask>();
}
std::shared_ptr<Task> Throws() {
    return std::make_shared<ThrowTask>();
}

// Four rows complete and four fail, both times as logged, reworded, silent and with the console
// off; the ninth throws. The lambda turns the text of a row into the test's name, so the texts
// must be unique and consist of letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Lines, StartUpOutcomeTest,
    ::testing::Values(
        OutcomeCase{"completes", Words::AsLogged, false, Completes, State::Complete, ""},
        OutcomeCase{"completes_reworded", Words::Reworded, false, Completes, State::Complete, ""},
        OutcomeCase{"completes_silently", Words::Silent, false, Completes, State::Complete, ""},
        OutcomeCase{"completes_console_off", Words::AsLogged, true, Completes, State::Complete, ""},
        OutcomeCase{"fails", Words::AsLogged, false, Fails, State::Failed, kFailure},
        OutcomeCase{"fails_reworded", Words::Reworded, false, Fails, State::Failed, kFailure},
        OutcomeCase{"fails_silently", Words::Silent, false, Fails, State::Failed, kFailure},
        OutcomeCase{"fails_console_off", Words::AsLogged, true, Fails, State::Failed, kFailure},
        OutcomeCase{"throws", Words::AsLogged, false, Throws, State::Failed,
                    "Initialization task threw: std::runtime_error: thrown on purpose"}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace fox::core::testing
