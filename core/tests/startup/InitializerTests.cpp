#include <gtest/gtest.h>

#include "core/contexts/MainMenuContext.h"
#include "core/contexts/MatchMakingContext.h"
#include "core/di/GameContainer.h"
#include "core/di/MatchMakingContainer.h"
#include "core/di/MenuContainer.h"
#include "core/scenes/LoadingScreenService.h"
#include "core/scenes/SceneManagerService.h"
#include "core/startup/ApplicationInitializer.h"
#include "core/startup/GameInitializer.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "core/startup/MenuInitializer.h"
#include "core/startup/OfflineGameInitializer.h"
#include "core/tests/startup/StartUpTestSupport.h"
#include "engine/scene/GameObject.h"

namespace fox::core::testing {
namespace {

// An initializer whose own list is one noted task.
class TestInitializer : public InitializerBase {
    FOX_CLASS(TestInitializer, "TestInitializer", InitializerBase)
public:
    TaskList ServicesInitializationTasks() override { return {std::make_shared<NoteTask>(name())}; }
};

// Needs the menu container from the first entry of the menu's list.
class NeedsMenuContainerTask : public AutoCompletedTask {
    FOX_CLASS(NeedsMenuContainerTask, "Test.StartUp.NeedsMenuContainerTask", AutoCompletedTask)
    FOX_DEPENDENCIES(NeedsMenuContainerTask, FOX_DEPENDENCY(_Container))
protected:
    void AutoCompletedRun() override {
        StartUpTrace().push_back(_Container && _Container->IsRegistred<MainMenuContext>() ? "menu scope ready"
                                                                                          : "no menu scope");
    }

private:
    std::shared_ptr<MenuContainer> _Container;
};

class InitializerTest : public StartUpTest {
protected:
    template <class T>
    T* Create(const std::string& name, bool disabled = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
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
    EXPECT_FALSE(second->Complete);
    EXPECT_EQ(StartUpTrace(), (std::vector<std::string>{"First"}));
    EXPECT_TRUE(log().Contains("Start initialization on awake <b>TestInitializer</b>"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "initialization already requested"));
    EXPECT_TRUE(log().Contains("Services initialization complete"));
    EXPECT_TRUE(InitializerBase::InitializationRequested());
    EXPECT_NE(container().Resolve<SceneManagerService>(), nullptr) << "the base list ran first";
}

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
    Bind("InitialTutorialRunTask", [] { return std::make_shared<FailTask>(); });
    ApplicationInitializer* initializer = Create<ApplicationInitializer>("Start");
    EXPECT_FALSE(initializer->Complete);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error,
                       "Initialization task failed task: Test.StartUp.FailTask exception:broken on purpose"));
    // Settings are registered before the lists run.
    EXPECT_EQ(container().Resolve<LocalizationSettings>(), initializer->_LocalizationSettings);
    auto settings = container().Resolve<MatchmakerConnectionSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->TestMode);
    EXPECT_EQ(settings->MatchmakerAddress, "127.0.0.1");
}

TEST_F(InitializerTest, MenuOnItsOwnMakesItsScopeBeforeItsList) {
    Bind("MainMenuUiPanelsService", [] { return std::make_shared<NeedsMenuContainerTask>(); });
    MenuInitializer* initializer = Create<MenuInitializer>("Menu");
    EXPECT_TRUE(initializer->Complete);
    EXPECT_EQ(StartUpTrace(), (std::vector<std::string>{"menu scope ready"}));
}

TEST_F(InitializerTest, BattleOnItsOwnTestsMatchmakingOnItsOwnMap) {
    OpenScene("Lab");
    BindNote("HandleClientLoadedTask");
    auto settings = std::make_shared<MatchmakerConnectionSettings>();
    settings->FakeAdditionalSearchTime = 3;
    engine::GameObject* go = engine::GameObject::Create("Battle");
    go->SetActive(false);
    auto* initializer = go->AddComponent<GameInitializer>();
    initializer->_MatchmakerConnectionSettings = settings;
    go->SetActive(true);

    EXPECT_TRUE(settings->TestMode) << "set again after the settings were registered";
    auto levels = container().Resolve<GameLevelsSettings>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->AvailableLevels, (std::vector<SceneType>{SceneType::Lab}));
    EXPECT_TRUE(container().IsRegistred<MatchMakingContainer>());
    // The matchmaking list waits for the extra search time.
    EXPECT_FALSE(initializer->Complete);
    step().RunFor(3.5);
    EXPECT_TRUE(initializer->Complete);
    EXPECT_TRUE(container().IsRegistred<GameContainer>());
    EXPECT_EQ(StartUpTrace(), (std::vector<std::string>{"HandleClientLoadedTask"}));
    EXPECT_TRUE(log().Contains("Start fight!"));
}

TEST_F(InitializerTest, BattleOnItsOwnNeedsASceneOfTheBuild) {
    OpenScene("Matchmaking");
    engine::SceneManager::system().CreateScene("NotAMap");
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("NotAMap"));
    GameInitializer* initializer = Create<GameInitializer>("Battle");
    EXPECT_FALSE(initializer->Complete);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Requested value 'NotAMap' was not found."));
}

TEST_F(InitializerTest, OfflineBattleBuildsItsSceneAndReportsItsParts) {
    OpenScene("Lab");
    OfflineGameInitializer* initializer = Create<OfflineGameInitializer>("Offline");
    EXPECT_TRUE(initializer->Complete);
    EXPECT_TRUE(log().Contains("From scene started game initialized!"));
    auto manager = container().Resolve<SceneManagerService>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->CurrentSceneType(), SceneType::Lab);
    auto screen = container().Resolve<LoadingScreenService>();
    ASSERT_NE(screen, nullptr);
    using EventType = LoadingScreenCheckSignal::EventType;
    EXPECT_EQ(screen->Events(), (std::vector<EventType>{EventType::MenuLoaded, EventType::UnitLoaded,
                                                        EventType::WeaponLoaded}));
    step().StepFrames(3);
    EXPECT_TRUE(log().Contains("scene Lab successfully loaded"));
    EXPECT_TRUE(container().IsRegistred<GameContainer>());
}

}  // namespace
}  // namespace fox::core::testing
