/*
 * Runs the start-up choice between an initial tutorial and the menu against real rules, and checks
 * which of the two happens. Build puts the rules, the command processor, the signal bus and a
 * scene manager into the test's container, then listens for load signals. RunChoice binds the task
 * under its name, runs the chosen list as a queue and tells whether it completed. The tests then
 * read the recorded scene names and the tutorial module, so Build has to come before RunChoice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/startup/InitialTutorialRunTask.h"
#include "backend/tests/commands/CommandProcessorTestSupport.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/scenes/StartLoadSceneSignal.h"
#include "core/signals/SignalBus.h"
#include "core/startup/InitializationParameters.h"
#include "core/tasks/TasksExtensions.h"
#include "runtime/DescribeException.h"
#include "shared-logic/modules/tutorial/TutorialModule.h"
#include "shared-logic/tests/modules/ModuleDefs.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::backend::testing {
namespace {

// A scene that builds nothing, so that only the choice is seen.
class EmptyScene : public core::SceneLoadingParameters {
    FOX_INLINE_CLASS(EmptyScene, "Tests.Startup.EmptyScene", core::SceneLoadingParameters)
public:
    std::optional<core::TaskList> LoadingTasks() override { return core::TaskList{}; }
    std::optional<core::TaskList> UnloadingTasks() override { return core::TaskList{}; }
};

// The real rules over a level-one player, reached through the command processor; the scene
// manager notes what it is asked to load.
class SceneChoiceTest : public CommandProcessorTest {
protected:
    void Build(shared::test::ModuleDefs defs) {
        std::shared_ptr<shared::Definitions> built = defs.Levels({{1, 0}, {2, 100}}).Build();
        rules_ = std::make_unique<shared::test::RulesTestEngine>(shared::test::RulesTestEngine::NewProfile(),
                                                                 built);
        // Not owned: the test keeps the rules.
        container().RegisterInstance<shared::ISharedLogic>(
            std::shared_ptr<shared::ISharedLogic>(&rules_->engine, [](shared::ISharedLogic*) {}));
        // Taken from the same built definitions as the engine, so whoever resolves this table sees
        // the tutorials the rules run on.
        container().RegisterInstance<shared::DefsList<shared::TutorialDef>>(built->TutorialDefs);
        UseConfig(false, 100, 1000.0f);
        UseQueue();
        Start(false);
        container().RegisterInstance<CommandProcessor>(core::ShareEngineObject(processor));
        container().RegisterInstance<core::SignalBus>(bus_);
        // The container hands out itself through a weak pointer; a shared one kept inside it would
        // form a cycle and it would never be freed.
        container().RegisterCustom<core::Container>(
            [weak = std::weak_ptr<core::Container>(container_)] { return weak.lock(); });
        manager_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<core::SceneManagerService>(
                container());
        manager_->SetSceneLoadingParameters(core::SceneType::Menu, std::make_shared<EmptyScene>());
        links_ += bus_->SubscribeScoped<core::StartLoadSceneSignal>(
            [this](const core::StartLoadSceneSignal& s) {
                loads_.push_back(core::SceneTypes::Name(s.SceneType));
            },
            this);
        tutorial_ = rules_->engine.GetModule<shared::TutorialModule>();
    }
    // The starter is static and outlives the fixture. One test's starter captures a local by
    // reference, so leaving it set would let a later test call into a dead stack frame.
    ~SceneChoiceTest() override { InitialTutorialRunTask::SetTutorialStarter(nullptr); }

    // Returns the flag set by the queue's completion callback, read straight after the run, so the
    // tasks must finish without waiting for a later frame. A task's exception ends up in error_,
    // which the tests print when the flag is false.
    bool RunChoice() {
        // The binding lasts for this one run: it must exist before the list is chosen, and it is
        // removed afterwards so that it does not leak into other tests.
        core::InitializationParameters::Bind("InitialTutorialRunTask",
                                             [] { return std::make_shared<InitialTutorialRunTask>(); });
        bool completed = false;
        queue_ = core::TasksExtensions::RunTasksListAsQueue(
            core::InitializationParameters::ChooseSceneForLoad(), [&completed] { completed = true; },
            [this](core::Task&, const std::exception_ptr& e) { error_ = rt::DescribeException(e); });
        core::InitializationParameters::Unbind("InitialTutorialRunTask");
        return completed;
    }

    std::unique_ptr<shared::test::RulesTestEngine> rules_;
    std::shared_ptr<shared::TutorialModule> tutorial_;
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::SceneManagerService> manager_;
    std::shared_ptr<core::TaskQueue> queue_;
    std::vector<std::string> loads_;
    std::string error_;
    rt::ScopedSubscriptions links_;
};

TEST_F(SceneChoiceTest, WithoutAnInitialTutorialTheMenuLoads) {
    // OTHER is given no InitialTutorial condition, so it must not be picked here.
    Build(std::move(shared::test::ModuleDefs().Tutorial("OTHER", 0, 1, 5)));
    EXPECT_TRUE(RunChoice()) << error_;
    EXPECT_EQ(loads_, (std::vector<std::string>{"Menu"}));
    EXPECT_TRUE(tutorial_->CurrentTutorialId().IsNull());
}

TEST_F(SceneChoiceTest, ADueInitialTutorialStartsAndIsCompletedByItsController) {
    Build(std::move(shared::test::ModuleDefs()
                        .Tutorial("OTHER", 1, 1, 5)
                        .Tutorial("FIRST", 0, 1, 5, shared::TutorialConditionType::InitialTutorial)));
    std::function<void()> complete;
    // The callback is kept instead of being called, which lets the test look at the state between
    // the tutorial's start and its completion.
    InitialTutorialRunTask::SetTutorialStarter(
        [&complete](core::Container&, std::function<void()> onComplete) {
            complete = std::move(onComplete);
        });
    EXPECT_TRUE(RunChoice()) << error_;
    EXPECT_TRUE(loads_.empty()) << "the tutorial takes the player on";
    // An assertion, because calling an empty std::function below would throw.
    ASSERT_TRUE(complete);
    // The processor applies commands at once.
    EXPECT_EQ(tutorial_->CurrentTutorialId(), "FIRST");
    complete();
    EXPECT_TRUE(tutorial_->TutorialCompleted("FIRST"));
}

// No starter is set here. The task must find that out before it starts the tutorial in the rules,
// otherwise FIRST would remain current in a profile with nothing to finish it.
TEST_F(SceneChoiceTest, ADueTutorialWithoutItsControllerLeavesTheProfileAndLoadsTheMenu) {
    Build(std::move(shared::test::ModuleDefs().Tutorial("FIRST", 1, 1, 5,
                                                        shared::TutorialConditionType::InitialTutorial)));
    EXPECT_TRUE(RunChoice()) << error_;
    EXPECT_EQ(loads_, (std::vector<std::string>{"Menu"}));
    EXPECT_TRUE(tutorial_->CurrentTutorialId().IsNull());
    EXPECT_TRUE(
        log().Contains(engine::LogType::Warning, "The initial tutorial FIRST is due but cannot run here"));
}

}  // namespace
}  // namespace fox::backend::testing
