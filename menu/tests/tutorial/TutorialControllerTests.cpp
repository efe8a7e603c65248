/*
 * Runs the tutorial controller on real frames and compares what it does with an ordered text
 * trace. Scripted steps write a line for each call they get, and the fixture's callbacks add the
 * started, completed and complete reports to the same vector, so the order between steps and
 * reports is checked too. The controller takes its steps through Init, begins them in
 * StartTutorial and carries on as frames are stepped. Later tests put the real battle and kill
 * steps in the same controller and drive them with signals or direct calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "menu/tutorial/InitialTutorialController.h"
#include "menu/tutorial/TutorialSteps.h"
#include "shared-logic/data/GameModeData.h"

namespace fox::menu::tutorial::testing {
namespace {

// A step that notes what its controller does with it, runs for `frames` frames and fails on its first
// `failures` runs. Its bus is injected, so that the controller's injection by the step's own class shows.
class ScriptedStep final : public TutorialStepBase {
    FOX_INLINE_CLASS(ScriptedStep, "Tests.Tutorial.ScriptedStep", TutorialStepBase)
    FOX_DEPENDENCIES(ScriptedStep, FOX_DEPENDENCY(_SignalBus))
public:
    // The trace is held by reference, so the vector must outlive every call the controller makes
    // on the step.
    ScriptedStep(std::string id, std::vector<std::string>& trace, int frames = 1, int failures = 0)
        : id_(std::move(id)), trace_(trace), frames_(frames), failures_(failures) {}

    std::string StepId() const override { return id_; }
    // The plus sign marks where the postfix is used: completion is reported as "A+", but the start
    // as plain "A".
    std::string AnalyticsPostfix() const override { return id_.empty() ? "" : "+"; }
    // The word "injected" appears only if the bus was already set when Setup ran, so the trace
    // also proves that injection comes before set up.
    void Setup() override { trace_.push_back(Name() + " setup" + (_SignalBus ? " injected" : "")); }
    void Initialize() override { trace_.push_back(Name() + " init"); }
    void DeInitialize() override { trace_.push_back(Name() + " deinit"); }
    void Dispose() override { trace_.push_back(Name() + " dispose"); }
    engine::Coroutine Run() override {
        trace_.push_back(Name() + " run");
        // Each failing run uses up one failure, so Step("A", 1, 1) fails on its first run and
        // passes on its second.
        if (failures_ > 0) {
            --failures_;
            Fail();
        }
        // Each co_await of null gives up one frame, so the run ends after frames_ of them.
        for (int i = 0; i < frames_; ++i) co_await nullptr;
    }

private:
    std::string Name() const { return id_.empty() ? "(no id)" : id_; }

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::string id_;
    std::vector<std::string>& trace_;
    int frames_;
    int failures_;
};

class TutorialControllerTest : public core::testing::CoreEngineTest {
protected:
    TutorialControllerTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus);
        // The container is registered in itself through a weak pointer. A shared one would make it
        // own itself, and it would never be destroyed.
        container().RegisterCustom<core::Container>(
            [weak = std::weak_ptr<core::Container>(container_)] { return weak.lock(); });
        provider = engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
        // Comes after the registrations, since the controller's dependencies are taken from what
        // the container holds at this point.
        container().BuildUp(controller);
        controller->TutorialStepStarted = [this](const std::string& tutorial, const std::string& step) {
            trace.push_back("started " + tutorial + " " + step);
        };
        controller->TutorialStepCompleted = [this](const std::string& tutorial, const std::string& step,
                                                   std::int32_t number) {
            trace.push_back("completed " + tutorial + " " + step + " " + std::to_string(number));
        };
        controller->Complete += [this] { trace.push_back("complete"); };
    }
    // Dispose runs in the destructor body, while all members are still alive. The trace is
    // declared after the controller and so is destroyed before it; a step that noted its disposal
    // any later would write into a dead vector.
    ~TutorialControllerTest() override { controller->Dispose(); }

    std::shared_ptr<ScriptedStep> Step(std::string id, int frames = 1, int failures = 0) {
        return std::make_shared<ScriptedStep>(std::move(id), trace, frames, failures);
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    core::UnityEventProvider* provider = nullptr;
    std::shared_ptr<InitialTutorialController> controller = std::make_shared<InitialTutorialController>();
    std::vector<std::string> trace;
};

TEST_F(TutorialControllerTest, WithoutStepsItCompletesInsideStartTutorial) {
    controller->StartTutorial();
    EXPECT_EQ(trace, (std::vector<std::string>{"complete"}));
    bool late = false;
    // Complete was already raised inside StartTutorial, so this subscriber comes too late for it,
    // and later frames do not raise it again.
    controller->Complete += [&late] { late = true; };
    step().StepFrames(3);
    EXPECT_FALSE(late) << "a subscriber added after the start is never called";
}

TEST_F(TutorialControllerTest, RunsEachStepToItsEndInOrderAndReportsTheOnesWithAnId) {
    controller->Init({Step("A", 2), Step("", 1)});
    controller->StartTutorial();
    // The first advance happens at once: both set up (injected as their own class), the first begun.
    EXPECT_EQ(trace, (std::vector<std::string>{"A setup injected", "(no id) setup injected", "A init",
                                               "started InitialTutorial A", "A run"}));
    step().StepFrames(5);
    // Five frames cover the two of A and the one of the second step. A is deinitialized before its
    // completion is reported, and the next step is initialized only after that report. The step
    // without an id leaves no started or completed line.
    EXPECT_EQ(trace, (std::vector<std::string>{"A setup injected", "(no id) setup injected", "A init",
                                               "started InitialTutorial A", "A run", "A deinit",
                                               "completed InitialTutorial A+ 0", "(no id) init",
                                               "(no id) run", "(no id) deinit", "complete"}));
    // A step without an id reports nothing, but its start and end are logged with its index.
    for (const char* line : {"Started tutorial step 0", "Finished tutorial step 0", "Started tutorial step 1",
                             "Finished tutorial step 1"}) {
        EXPECT_TRUE(log().Contains(line)) << line;
    }
}

TEST_F(TutorialControllerTest, AFailedStepRunsTheOneBeforeAgainAndAFailedFirstStepItself) {
    // A fails first and, having no step before it, runs again and completes. Then B fails, which
    // goes back to A; A completes a second time with the same number 0, and B passes on its second
    // run with number 1.
    controller->Init({Step("A", 1, 1), Step("B", 1, 1)});
    controller->StartTutorial();
    step().StepFrames(12);
    std::vector<std::string> runs;
    // Keeps only the runs and the completion reports; set up, init and deinit lines would hide the
    // order that matters here.
    for (const std::string& line : trace)
        if (line.ends_with(" run") || line.starts_with("completed") || line == "complete")
            runs.push_back(line);
    EXPECT_EQ(runs, (std::vector<std::string>{"A run", "A run", "completed InitialTutorial A+ 0", "B run",
                                              "A run", "completed InitialTutorial A+ 0", "B run",
                                              "completed InitialTutorial B+ 1", "complete"}));
}

TEST_F(TutorialControllerTest, ASecondStartBeginsAgainFromTheSetUp) {
    // A hundred frames keep the step running through the three below, so the second start
    // interrupts it halfway.
    controller->Init({Step("A", 100)});
    controller->StartTutorial();
    step().StepFrames(3);
    controller->StartTutorial();
    // The second half repeats the first from set up on, with no deinit or dispose line for the
    // interrupted run in between.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"A setup injected", "A init", "started InitialTutorial A", "A run",
                                        "A setup injected", "A init", "started InitialTutorial A", "A run"}));
    controller->Dispose();
    // Twice the length of the step, so a run that had survived Dispose would have had time to
    // finish and add to the trace.
    step().StepFrames(200);
    EXPECT_EQ(trace.back(), "A dispose") << "a disposed tutorial runs no further";
}

TEST_F(TutorialControllerTest, OnAnInactiveProviderNothingStarts) {
    controller->Init({Step("A")});
    provider->gameObject()->SetActive(false);
    // The controller's coroutine runs on the provider's object. With that inactive not even the
    // set up happens, and a warning is the only sign.
    controller->StartTutorial();
    step().StepFrames(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "can't start coroutine, gameObject is not active"));
}

// The first battle's steps: point capture then matchmaking; then the end of a game, but only one that
// comes once the step is waiting.
TEST_F(TutorialControllerTest, TheFirstBattleStepsSelectPointCaptureAndWaitForALaterEndOfGame) {
    auto data = std::make_shared<matchnet::ClientContextDataGroup>();
    data->GameModeData = std::make_shared<shared::protocol::GameModeData>();
    // Starts with other modes, so the {2} expected below shows that the list is replaced and not
    // added to.
    data->GameModeData->SelectedGameModes = platform::ByteList{0, 1};
    container().RegisterInstance(data);
    // The scripted step in the middle keeps the last one from waiting yet, which leaves room for a
    // signal that comes too early.
    controller->Init({std::make_shared<FirstBattleRunStep>(), Step("wait", 3),
                      std::make_shared<FirstBattleCompletedStep>()});
    controller->StartTutorial();
    // Stops the test when the list is empty of a value, because the next line dereferences it. No
    // frame has been stepped, so the selection happens inside StartTutorial.
    ASSERT_TRUE(data->GameModeData->SelectedGameModes);
    EXPECT_EQ(*data->GameModeData->SelectedGameModes, (platform::ByteList{2}));
    bus->FireSignal(matchnet::protocol::EndGameSignal{});
    // Ten frames are well past the three of the middle step, so by now the last step is waiting
    // and the early signal has not been kept for it.
    step().StepFrames(10);
    EXPECT_NE(trace.back(), "complete") << "the end came before the step waited for it";
    bus->FireSignal(matchnet::protocol::EndGameSignal{1, std::nullopt});
    step().StepFrames(2);
    EXPECT_EQ(trace.back(), "complete");
    // The finished step must leave no subscription behind on the bus.
    EXPECT_EQ(bus->SubscriptionCount<matchnet::protocol::EndGameSignal>(), 0u);
}

// The kill step of a battle tutorial, run twice because the step after it fails once.
TEST_F(TutorialControllerTest, AKillStepShowsItsObjectsUntilAKillAndNumbersItsLaterRuns) {
    engine::GameObject* hint = engine::GameObject::Create("Hint");
    hint->SetActive(false);
    auto kill = std::make_shared<KillStep>("kill", std::vector{engine::Ref<engine::GameObject>(hint)});
    controller->Init({kill, Step("after", 1, 1)});
    // Empty before the first run; the second run below makes it "_1", so repeated runs can be told
    // apart in the reports.
    EXPECT_EQ(kill->AnalyticsPostfix(), "");
    controller->StartTutorial();
    step().StepFrames(3);
    EXPECT_TRUE(hint->activeSelf()) << "shown until a kill";
    // This kill ends the first run. The step after it then fails once, which sends the controller
    // back here, and the hint is shown again.
    kill->EnemyKilled();
    step().StepFrames(3);
    EXPECT_TRUE(hint->activeSelf()) << "the failed step after it runs it again";
    EXPECT_EQ(kill->AnalyticsPostfix(), "_1");
    kill->EnemyKilled();
    step().StepFrames(3);
    EXPECT_FALSE(hint->activeSelf());
    // The count carries over from the first run to the second: one kill in each makes 2.
    EXPECT_EQ(kill->KillsCounter(), 2);
    EXPECT_EQ(trace.back(), "complete");
}

}  // namespace
}  // namespace fox::menu::tutorial::testing
