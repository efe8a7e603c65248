/*
 * Checks how the loading task decides that a match can start, or that waiting has lasted too long.
 * The fixture registers the task's dependencies in the container, builds the task up and runs it,
 * all in its constructor, so a test begins with the task already waiting. Tests then fire
 * unit-created and driver-changed signals on the shared bus and step the frames. Handlers on the
 * same bus count or collect what the task sends back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/common/match-flow/HandleClientLoadedTask.h"
#include "battle/common/signals/BattleSignals.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "core/scenes/ForceCloseLoadingScreen.h"
#include "core/scenes/StartLoadSceneSignal.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/tests/support/RecordingMessageSender.h"
#include "shared-logic/data/CurrentClientData.h"

namespace fox::battle::startup {
namespace {

using UnitCreated = matchnet::DataCreatedSignal<shared::protocol::UnitData>;

// Builds a unit whose sole record is the current-client flag, which is what separates the local
// player's unit from the others.
std::shared_ptr<shared::protocol::UnitData> Unit(bool current) {
    return std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::CurrentClientData>(current)});
}

// A match of three clients; the loading limit is 1 s, so the task gives up after 2 s.
class HandleClientLoadedTaskTest : public core::testing::CoreEngineTest {
protected:
    HandleClientLoadedTaskTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance<matchnet::IMessageSender>(sender_);
        auto match = std::make_shared<matchnet::match::MatchData>();
        // All three entries point to the same ClientData object. The tests depend on the number of
        // entries, which sets how many units must be created.
        match->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>(
            3, std::make_shared<matchnet::match::ClientData>());
        container().RegisterInstance(match);
        auto* executor = engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        container().RegisterInstance<core::ICoroutineExecutor>(core::ShareEngineObject(executor));
        auto settings = std::make_shared<core::MatchmakerConnectionSettings>();
        settings->MaxLoadingTime = 1;
        container().RegisterInstance(settings);
        auto scenes = std::make_shared<core::SceneManagerService>();
        container().BuildUp(scenes);
        container().RegisterInstance(scenes);

        // These handlers are subscribed before the task runs, so nothing it fires while starting
        // can be missed.
        bus_->Subscribe<GameIsReadySignal>([this](const GameIsReadySignal&) { ++ready_; }, this);
        bus_->Subscribe<core::ForceCloseLoadingScreen>(
            [this](const core::ForceCloseLoadingScreen&) { ++closed_; }, this);
        bus_->Subscribe<core::ConnectionErrorSignal>(
            [this](const core::ConnectionErrorSignal& s) { errors_.push_back(s.ConnectionError); }, this);
        bus_->Subscribe<core::StartLoadSceneSignal>(
            [this](const core::StartLoadSceneSignal& s) { loads_.push_back(s.SceneType); }, this);

        // Dependencies must be registered before this line, and the completion handler attached
        // before Run, for the task to find the first and the test to see the second.
        container().BuildUp(task_);
        completed_ = task_->OnComplete.Subscribe([this](core::Task&) { ++completions_; });
        task_->Run();
    }

    void Created(bool current = false) { bus_->FireSignal(std::make_shared<UnitCreated>(Unit(current))); }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<matchnet::testing::RecordingMessageSender> sender_ =
        std::make_shared<matchnet::testing::RecordingMessageSender>();
    std::shared_ptr<HandleClientLoadedTask> task_ = std::make_shared<HandleClientLoadedTask>();
    rt::ScopedSubscription completed_;
    int completions_ = 0, ready_ = 0, closed_ = 0;
    std::vector<core::ErrorType> errors_;
    std::vector<core::SceneType> loads_;
};

TEST_F(HandleClientLoadedTaskTest, CompletesAtTheFrameEndOnceEveryUnitIsBuiltAndTheLocalOneDriven) {
    // Run has already reported this client as loaded, once. The ASSERT also protects the access to
    // sent[0] that follows.
    ASSERT_EQ(sender_->Of<matchnet::protocol::ClientLoadedSignal>().size(), 1u);
    EXPECT_TRUE(sender_->sent[0].reliable && sender_->sent[0].localSendBack);

    Created(true);
    Created();
    bus_->FireSignal(ChangeDriverSignal{Unit(false)});  // another unit's driver: not ready
    // This is the third unit, so the count is now reached, but the local unit still has no driver
    // and the task must keep waiting.
    Created();
    step().Step();
    EXPECT_EQ(completions_, 0);

    // The last open condition is met here, yet completion is held back until the frame ends.
    bus_->FireSignal(ChangeDriverSignal{Unit(true)});
    EXPECT_EQ(completions_, 0) << "only at the end of the frame";
    step().Step();
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(closed_, 1);
    EXPECT_EQ(ready_, 1);

    // Unsubscribed, and the time-out no longer runs.
    Created();
    bus_->FireSignal(ChangeDriverSignal{Unit(true)});
    // Three seconds pass the 2 s limit, so a time-out that was still running would have added an
    // error by now.
    step().RunFor(3.0);
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(HandleClientLoadedTaskTest, GivesUpAfterTwiceTheLoadingLimitAndReturnsToTheMenu) {
    // One unit of three arrives, so the local driver alone cannot complete the task.
    Created(true);
    bus_->FireSignal(ChangeDriverSignal{Unit(true)});
    step().RunFor(1.9);
    EXPECT_TRUE(errors_.empty());
    // The total is now 2.1 s, just past the limit of 2 s; the step before stopped at 1.9 s, just
    // short of it.
    step().RunFor(0.2);
    EXPECT_EQ(errors_, std::vector<core::ErrorType>{core::ErrorType::MaxSceneLoadingTime});
    ASSERT_FALSE(loads_.empty());
    EXPECT_EQ(loads_.front(), core::SceneType::Menu);  // the test's scene list then falls back

    // Neither complete nor failed, and deaf from now on.
    Created();
    // With this one, three units have been created and the local driver is set. A task that was
    // still listening would complete in the next frames.
    Created();
    step().StepFrames(2);
    EXPECT_EQ(completions_, 0);
    EXPECT_EQ(ready_, 0);
}

}  // namespace
}  // namespace fox::battle::startup
