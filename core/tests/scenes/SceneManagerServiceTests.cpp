/*
 * Runs whole scene changes on a started client and checks the order of their signals, the
 * containers alive afterwards and the log. A change announces its start, unloads the scene being
 * left, then works through the loading tasks of the new scene over several frames before reporting
 * it loaded. When loading fails, the manager starts another change back, and if that fails as well
 * it stops. The fixture collects the scene signals as text, and each test drains them between
 * steps.
 */
#include <gtest/gtest.h>

#include "core/di/GameContainer.h"
#include "core/di/MatchMakingContainer.h"
#include "core/di/MenuContainer.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "core/scenes/MatchmakingSceneLoadingParameters.h"
#include "core/scenes/SceneManagerService.h"
#include "core/scenes/SceneSelectLoaded.h"
#include "core/scenes/StartLoadSceneSignal.h"
#include "core/signals/SignalBus.h"
#include "core/tests/startup/StartUpTestSupport.h"
#include "engine/scene/SceneManager.h"

namespace fox::core::testing {
namespace {

// Parameters whose loading list is one failing task.
class BrokenSceneParameters : public SceneLoadingParameters {
    FOX_INLINE_CLASS(BrokenSceneParameters, "Test.Scenes.BrokenSceneParameters", SceneLoadingParameters)
public:
    // Only entering fails. The unloading list is empty, so leaving a scene with these parameters
    // has nothing that could fail.
    std::optional<TaskList> LoadingTasks() override { return TaskList{std::make_shared<FailTask>()}; }
    std::optional<TaskList> UnloadingTasks() override { return TaskList{}; }
};

// The client started on its loading scene with the base list run; the scene signals are noted.
class SceneManagerTest : public StartUpTest {
protected:
    SceneManagerTest() {
        // The scene is opened before the base list runs, because the manager takes its current
        // scene from the active one when it is created.
        OpenScene("Loading");
        // The base tasks register the services, so the manager and the bus can be resolved only
        // after the list has completed.
        auto outcome = RunList(InitializationParameters::BaseTasks());
        EXPECT_TRUE(outcome->completed) << outcome->error;
        manager_ = container().Resolve<SceneManagerService>();
        bus_ = container().Resolve<SignalBus>();
        links_ += bus_->SubscribeScoped<StartLoadSceneSignal>(
            [this](const StartLoadSceneSignal& s) {
                signals_.push_back("start " + SceneTypes::Name(s.SceneType));
            },
            this);
        links_ += bus_->SubscribeScoped<UnloadedSceneSignal>(
            [this](const UnloadedSceneSignal& s) {
                signals_.push_back("unloaded " + SceneTypes::Name(s.UnloadedSceneType));
            },
            this);
        links_ += bus_->SubscribeScoped<LoadedSceneSignal>(
            [this](const LoadedSceneSignal& s) {
                signals_.push_back("loaded " + SceneTypes::Name(s.LoadedSceneType));
            },
            this);
    }
    // The map source is static and would otherwise still answer in the next test.
    ~SceneManagerTest() override { MatchmakingSceneLoadingParameters::SetMatchMapSource(nullptr); }

    std::vector<std::string> TakeSignals() {
        std::vector<std::string> out;
        // Swapping empties the collected list, so each comparison covers only the signals since
        // the previous call.
        out.swap(signals_);
        return out;
    }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    std::shared_ptr<SceneManagerService> manager_;
    std::shared_ptr<SignalBus> bus_;
    std::vector<std::string> signals_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

TEST_F(SceneManagerTest, StartsOnTheActiveScene) {
    ASSERT_NE(manager_, nullptr);
    EXPECT_EQ(manager_->CurrentSceneType(), SceneType::Loading);
    EXPECT_EQ(manager_->CurrentSceneName(), "Loading");
    // Loading has build index 0, which also sets it apart from a manager that found no scene only
    // through the name and type checked above.
    EXPECT_EQ(manager_->CurrentSceneIndex(), 0);
}

TEST_F(SceneManagerTest, MenuLoadsBehindItsSignalsAndLeavesItsScope) {
    manager_->LoadScene(SceneType::Menu);
    EXPECT_EQ(manager_->CurrentSceneType(), SceneType::Menu);
    // These signals, the current type and the menu container are in place before a single frame
    // has been stepped. Only the loaded signal needs frames.
    EXPECT_EQ(TakeSignals(), (std::vector<std::string>{"start Menu", "unloaded Loading"}));
    EXPECT_TRUE(container().IsRegistred<MenuContainer>());
    step().StepFrames(3);
    EXPECT_EQ(TakeSignals(), (std::vector<std::string>{"loaded Menu"}));
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_TRUE(log().Contains("scene to load <b>Menu</b> previous <b>Loading</b>"));
    EXPECT_TRUE(log().Contains("scene Menu successfully loaded"));

    // Leaving the menu disposes of its container.
    manager_->LoadScene(SceneType::Loading);
    EXPECT_FALSE(container().IsRegistred<MenuContainer>());
    step().StepFrames(3);
    EXPECT_EQ(TakeSignals(), (std::vector<std::string>{"start Loading", "unloaded Menu", "loaded Loading"}));
    EXPECT_EQ(ActiveScene(), "Loading");
}

TEST_F(SceneManagerTest, MatchmakingGoesOnToTheBattleMapAndBackToTheMenu) {
    // The source stands in for the match result. Once matchmaking has loaded, its answer of Lab
    // starts the next change without another LoadScene call.
    MatchmakingSceneLoadingParameters::SetMatchMapSource(
        [] { return std::optional<SceneType>(SceneType::Lab); });
    manager_->LoadScene(SceneType::Matchmaking);
    step().RunFor(6.0);  // the extra search time of the matchmaking list
    EXPECT_EQ(TakeSignals(),
              (std::vector<std::string>{"start Matchmaking", "unloaded Loading", "loaded Matchmaking",
                                        "start Lab", "unloaded Matchmaking", "loaded Lab"}));
    EXPECT_EQ(manager_->CurrentSceneType(), SceneType::Lab);
    EXPECT_TRUE(container().IsRegistred<GameContainer>());
    EXPECT_FALSE(container().IsRegistred<MatchMakingContainer>());
    // The engine unloads a scene over frames, so the matchmaking scene may remain for a moment
    // after the battle's loaded signal. Its container is already gone by then.
    step().StepFrames(3);
    EXPECT_FALSE(engine::SceneManager::GetSceneByBuildIndex(2).isLoaded())
        << "the battle unloads matchmaking";

    manager_->LoadScene(SceneType::Menu);
    step().StepFrames(3);
    EXPECT_EQ(TakeSignals(), (std::vector<std::string>{"start Menu", "unloaded Lab", "loaded Menu"}));
    EXPECT_FALSE(container().IsRegistred<GameContainer>());
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(SceneManagerTest, ConnectionErrorDuringMatchmakingAlsoDropsTheBattleInterface) {
    auto parameters = std::dynamic_pointer_cast<MatchmakingSceneLoadingParameters>(
        manager_->GetSceneLoadingParameters(SceneType::Matchmaking));
    ASSERT_NE(parameters, nullptr);
    // The size is taken before the error so that the later comparison shows only the added entry.
    // The list is asked for again after the signal, because its content depends on the error
    // state.
    std::size_t plain = parameters->UnloadingTasks()->size();
    manager_->LoadScene(SceneType::Matchmaking);
    bus_->FireSignal(ConnectionErrorSignal{ErrorType::PhotonError});
    EXPECT_TRUE(parameters->IsError());
    EXPECT_EQ(parameters->UnloadingTasks()->size(), plain + 1) << "the room-service entry is not bound here";
    manager_->LoadScene(SceneType::Menu);
    // The extra entry tries to remove the battle canvas, which was never built here. That logs an
    // error but does not keep the menu from loading.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Dont have UI -=Prefabs/UI/Builds/GameCanvas=-"));
    // The menu replaced the matchmaking load under way: it never completes.
    step().RunFor(6.0);
    EXPECT_FALSE(log().Contains("scene Matchmaking successfully loaded"));
    EXPECT_EQ(TakeSignals(), (std::vector<std::string>{"start Matchmaking", "unloaded Loading", "start Menu",
                                                       "unloaded Matchmaking", "loaded Menu"}));
}

TEST_F(SceneManagerTest, AnUnknownSceneGoesBackToThePreviousOne) {
    manager_->LoadScene(SceneType::Menu);
    step().StepFrames(3);
    TakeSignals();
    // No parameters exist for this value, so the failure comes only after Menu has been announced
    // as unloaded.
    manager_->LoadScene(static_cast<SceneType>(42));
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error,
                       "scene 42 load failed, failed task  exception key 42 not found in parameters map"));
    EXPECT_TRUE(log().Contains("unloading scene <b>Menu</b>"));
    step().StepFrames(3);
    // Menu appears as unloaded twice: once on leaving for 42 and once on the way back, because 42
    // never became the current scene. The change back ends at Loading, not at Menu.
    EXPECT_EQ(TakeSignals(), (std::vector<std::string>{"start 42", "unloaded Menu", "start Loading",
                                                       "unloaded Menu", "loaded Loading"}));
}

TEST_F(SceneManagerTest, AFailedLoadRollsBackThroughTheHalfBuiltScene) {
    // Replacing one task of the menu's list makes the load fail partway, after the menu has become
    // the current scene. This is why the rollback unloads Menu here.
    Bind("MainMenuUiPanelsService", [] { return std::make_shared<FailTask>(); });
    manager_->LoadScene(SceneType::Menu);
    step().StepFrames(3);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "scene Menu load failed, failed task FailTask exception broken on purpose"));
    EXPECT_EQ(TakeSignals(), (std::vector<std::string>{"start Menu", "unloaded Loading", "start Loading",
                                                       "unloaded Menu", "loaded Loading"}));
    EXPECT_EQ(manager_->CurrentSceneType(), SceneType::Loading);
    EXPECT_FALSE(container().IsRegistred<MenuContainer>()) << "the half-built menu was unloaded";
    EXPECT_EQ(ActiveScene(), "Loading");
}

TEST_F(SceneManagerTest, AFailedRollbackStops) {
    Bind("MainMenuUiPanelsService", [] { return std::make_shared<FailTask>(); });
    // With this, the way back fails too: Menu fails through the bound task and Loading through its
    // parameters.
    manager_->SetSceneLoadingParameters(SceneType::Loading, std::make_shared<BrokenSceneParameters>());
    manager_->LoadScene(SceneType::Menu);
    step().StepFrames(5);
    // There is no "loaded" entry and no third start, so a failed rollback is not followed by
    // another one.
    EXPECT_EQ(TakeSignals(),
              (std::vector<std::string>{"start Menu", "unloaded Loading", "start Loading", "unloaded Menu"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "scene Loading rollback failed, scene loading stopped at Loading"));
    // A later change is a fresh one, with its own way back.
    manager_->SetSceneLoadingParameters(SceneType::Loading, nullptr);
    manager_->LoadScene(SceneType::Lab);
    EXPECT_EQ(TakeSignals().front(), "start Lab");
}

TEST_F(SceneManagerTest, LoadingTheCurrentSceneBuildsItAgain) {
    manager_->LoadScene(SceneType::Menu);
    step().StepFrames(3);
    TakeSignals();
    manager_->LoadScene(SceneType::Menu);
    step().StepFrames(3);
    // There is no "unloaded" signal when the target is already the current scene.
    EXPECT_EQ(TakeSignals(), (std::vector<std::string>{"start Menu", "loaded Menu"}));
}

TEST_F(SceneManagerTest, TheMenusSceneChoiceNamesTheBattleScene) {
    ASSERT_TRUE(manager_->CurrentFightSceneName());
    // The name is given through a callable, which returns an empty string as long as no choice has
    // arrived.
    EXPECT_EQ(manager_->CurrentFightSceneName()(), "");
    // The signal carries a function, not a number. Its index 4 is turned into the scene name
    // "Lab".
    bus_->FireSignal(SceneSelectLoaded{[] { return std::optional<int>(4); }});
    ASSERT_TRUE(manager_->IndexProvider());
    EXPECT_EQ(manager_->CurrentFightSceneName()(), "Lab");
}

}  // namespace
}  // namespace fox::core::testing
