/*
 * Checks the countdown that runs before a match starts. Announce fires a start time relative to
 * the fake room's clock, and the service turns the difference into a routine that writes whole
 * seconds to the panel and sends tick signals. The tests advance frames by hand and leave the
 * room's clock alone meanwhile, so the countdown progresses by frame time. The fixture records
 * ticks, panel texts and desaturation signals in plain lists for comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/common/signals/PrepareMatchSignals.h"
#include "battle/match-flow/prepare/PrepareMatchContextService.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "match-network/tests/views/FakeRoomClient.h"

namespace fox::battle {
namespace {

class PrepareMatchTest : public core::testing::CoreEngineTest {
protected:
    PrepareMatchTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        container().RegisterInstance<core::ILogger>(logger_);
        container().RegisterInstance<platform::room::IRoomClient>(room_);
        container().RegisterInstance(ui_);
        auto* host = engine::GameObject::Create("Routines");
        container().RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject(host->AddComponent<core::CoroutineExecutor>()));
        auto* panelObject = engine::GameObject::Create("PrepareMatchPanel");
        panel_ = panelObject->AddComponent<PrepareMatchPanel>();
        // The panel is built in code, so its text field has to be filled by hand before the
        // countdown can write to it.
        panel_->_TimerText =
            engine::GameObject::Create("Timer", panelObject->transform())->AddComponent<engine::Text>();
        ui_->AddPanel(panel_);
        // Copies the panel's text at the moment of the tick, which proves that the text is updated
        // before the signal goes out.
        bus_->Subscribe<PrepareMatchTimeTickSignal>(
            [this](const PrepareMatchTimeTickSignal& s) {
                ticks_.push_back(s.Tick);
                shown_.push_back(panel_->_TimerText->text());
            },
            this);
        bus_->Subscribe<StartDesaturationSignal>(
            [this](const StartDesaturationSignal& s) { desaturation_.push_back(s.CurrentTime); }, this);
    }
    ~PrepareMatchTest() override { context_->UnloadService(); }

    // Registers a new match on each call and must do so before the service loads, because the mode
    // is examined during loading.
    std::shared_ptr<PrepareMatchContextService> Load(std::uint8_t mode = 1) {
        auto match = std::make_shared<matchnet::match::MatchData>();
        match->GameModeIndex = mode;
        container().RegisterInstance(match);
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<PrepareMatchContextService>(
            container());
    }
    // The start this many milliseconds after the room's clock now.
    void Announce(std::int32_t inMs) {
        bus_->FireSignal(std::make_shared<matchnet::StartTimeDefinedSignal>(room_->serverTime + inMs));
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<matchnet::testing::FakeRoomClient> room_ =
        std::make_shared<matchnet::testing::FakeRoomClient>();
    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    PrepareMatchPanel* panel_ = nullptr;
    std::vector<std::int32_t> ticks_;
    std::vector<std::string> shown_;
    std::vector<float> desaturation_;
};

TEST_F(PrepareMatchTest, TheCountdownShowsAndTicksEveryWholeSecondBelowTheStart) {
    // A clock far from zero makes sure the time left is a difference: the start is sent as 133156
    // and 9.7 seconds remain.
    room_->serverTime = 123456;
    auto service = Load();
    Announce(9700);
    // Steps 20 seconds, well past the start, so a tick below 0 or a repeated one would show up in
    // the lists.
    step().StepFrames(200, 0.1);
    // The first tick is one less than the whole seconds left at the announcement: 9.7 gives 8, and
    // in the restart test 5.5 gives 4 and 2.5 gives 1.
    EXPECT_EQ(ticks_, (std::vector<std::int32_t>{8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(shown_, (std::vector<std::string>{"8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    ASSERT_EQ(desaturation_.size(), 1u);
    // Sent once per announcement with the full remaining time, not rounded to whole seconds.
    EXPECT_FLOAT_EQ(desaturation_[0], 9.7f);
    EXPECT_FALSE(service->IsCountingDown());
}

TEST_F(PrepareMatchTest, APastOrNearStartTicksNothing) {
    struct Case {
        std::int32_t inMs;
        float desaturation;
    };
    // A start 2.5 seconds ago and one half a second ahead both leave no whole second to count. The
    // desaturation signal still goes out, and the negative time is passed on unchanged.
    for (const Case& c : {Case{-2500, -2.5f}, Case{500, 0.5f}}) {
        auto service = Load();
        ticks_.clear();
        desaturation_.clear();
        Announce(c.inMs);
        step().StepFrames(20, 0.1);
        EXPECT_TRUE(ticks_.empty()) << c.inMs;
        ASSERT_EQ(desaturation_.size(), 1u);
        EXPECT_FLOAT_EQ(desaturation_[0], c.desaturation);
        EXPECT_TRUE(panel_->_TimerText->text().empty());
        EXPECT_FALSE(service->IsCountingDown());
        // Otherwise this service would also answer the next case's announcement and double the
        // desaturation count.
        service->UnloadService();
    }
}

TEST_F(PrepareMatchTest, ASecondStartRestartsTheCountdownAndUnloadStopsIt) {
    auto service = Load();
    Announce(5500);
    step().StepFrames(11, 0.1);  // 4.4 s left: 4 was shown
    ASSERT_EQ(ticks_, (std::vector<std::int32_t>{4}));
    // Arrives while the first countdown still has 4.4 seconds to go. Had that one kept running, 3
    // and 2 would appear in the list.
    Announce(2500);
    step().StepFrames(100, 0.1);
    // Only the new countdown runs: 1 and 0 once each.
    EXPECT_EQ(ticks_, (std::vector<std::int32_t>{4, 1, 0}));
    EXPECT_EQ(desaturation_.size(), 2u);

    Announce(5500);
    // Only 0.3 seconds in, so the countdown is still running when the service is unloaded.
    step().StepFrames(3, 0.1);
    service->UnloadService();
    ticks_.clear();
    step().StepFrames(100, 0.1);
    EXPECT_TRUE(ticks_.empty());
}

TEST_F(PrepareMatchTest, AnUnknownModeLeavesTheHeaderWithAWarning) {
    // Loading is enough to cause the warning; no start is announced.
    Load(7);
    ASSERT_EQ(logger_->warnings.size(), 1u);
    EXPECT_NE(logger_->warnings[0].find("game mode 7"), std::string::npos);
}

}  // namespace
}  // namespace fox::battle
