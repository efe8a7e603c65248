/*
 * Follows developer cheats from a typed console line to their effect in a battle. The console
 * service turns a line into a signal on the shared bus, and the cheats service either passes it to
 * the recording message sender or starts a shot report for one unit. Reports depend on frame time:
 * shots and glow signals are timed as the tests step frames, and the text reaches the log once the
 * unit has been quiet for more than 3 s. Both services must be built up and loaded on the same
 * container before a line is run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/signals/AttackSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/signals/TimerSignals.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/GameContext.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/tests/CoreEngineTest.h"
#include "devtools/console/DevConsoleSignals.h"
#include "devtools/console/DevGameConsoleService.h"
#include "devtools/console/GameCheatingContextService.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/signals/ChangeGameLengthSignal.h"
#include "match-network/protocol/signals/ForceEndGameSignal.h"
#include "match-network/protocol/signals/InfiniteConsSignal.h"
#include "match-network/protocol/signals/PlayForeverSignal.h"
#include "match-network/tests/support/RecordingMessageSender.h"

namespace fox::devtools {
namespace game_cheating_tests {

// The battle's cheats service with a recording link, a frame provider and the console that feeds it.
class GameCheatingTest : public core::testing::CoreEngineTest {
protected:
    GameCheatingTest() {
        // A static switch shared by the whole process, so the destructor turns it off again for
        // the tests that follow.
        backend::DeveloperMode::SetEnabled(true);
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(core_);
        container().RegisterInstance(battle_);
        // Registered under the interface the service asks for, while the fixture keeps the
        // concrete type to read what was sent.
        container().RegisterInstance<matchnet::IMessageSender>(sender_);
        auto* events = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        // The provider is a component held by a raw pointer, so it goes in through the engine
        // helper and not as a shared instance like the others.
        core::detail::RegisterEngineInstance<core::UnityEventProvider>(container(), events);
        container().BuildUp(service_);
        service_->LoadService();
        container().BuildUp(console_);
        console_->LoadService();
    }
    ~GameCheatingTest() override {
        battle_->UnloadService();
        core_->UnloadService();
        backend::DeveloperMode::SetEnabled(false);
    }

    // The signal is handled before this returns, so a test can check the result on its next line.
    void Run(const std::string& line) { bus_->FireSignal(battle::DevConsoleSendSignal{line}); }
    void Shoot(std::int32_t unit) {
        bus_->FireSignal(std::make_shared<battle::weapons::ShootLocalSignal>(
            std::make_shared<shared::protocol::IdIntData>(unit), nullptr, nullptr));
    }
    // The report lines written so far.
    std::vector<std::string> Reports() {
        // Reads the whole log each time, so the count grows over a test: a second report shows up
        // as entry 1 and the first stays at entry 0.
        std::vector<std::string> out;
        for (const auto& line : log().Lines())
            if (line.find("Logs for player with id: ") != std::string::npos) out.push_back(line);
        return out;
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> core_ = std::make_shared<core::CoreContext>();
    std::shared_ptr<core::GameContext> battle_ = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::testing::RecordingMessageSender> sender_ =
        std::make_shared<matchnet::testing::RecordingMessageSender>();
    std::shared_ptr<GameCheatingContextService> service_ = std::make_shared<GameCheatingContextService>();
    std::shared_ptr<DevGameConsoleService> console_ = std::make_shared<DevGameConsoleService>();
};

TEST_F(GameCheatingTest, EachConsoleCheatGoesToTheServerReliablyAndComesBack) {
    Run("4ever");
    Run("end_game");
    Run("newgt 600");
    Run("fullPockets");
    // Four lines must give exactly four messages; the checks below rely on that to index them in
    // the order typed.
    ASSERT_EQ(sender_->sent.size(), 4u);
    EXPECT_TRUE(std::dynamic_pointer_cast<matchnet::protocol::PlayForeverSignal>(sender_->sent[0].signal));
    EXPECT_TRUE(std::dynamic_pointer_cast<matchnet::protocol::ForceEndGameSignal>(sender_->sent[1].signal));
    auto length =
        std::dynamic_pointer_cast<matchnet::protocol::ChangeGameLengthSignal>(sender_->sent[2].signal);
    ASSERT_TRUE(length);
    EXPECT_EQ(length->NewGameTime, 600);
    EXPECT_TRUE(std::dynamic_pointer_cast<matchnet::protocol::InfiniteConsSignal>(sender_->sent[3].signal));
    for (const auto& sent : sender_->sent) {
        EXPECT_TRUE(sent.reliable);
        EXPECT_TRUE(sent.localSendBack);
    }
}

// Frames of 1/8 s keep the times exact.
constexpr double kFrame = 0.125;

// The shot falls at 8 * 0.125 = 1 s, hence "for 1". After 24 more frames the silence is exactly 3
// s and nothing is written; the 25th makes it 3.125 s and the report appears.
TEST_F(GameCheatingTest, OneShotThenAPauseWritesOnlyTheFirstShotLine) {
    step().StepFrames(8, kFrame);  // no glow since the report started: measured from engine time 0
    Run("shootReport 7");
    Shoot(7);
    Shoot(8);  // no report asked for this unit
    step().StepFrames(24, kFrame);
    EXPECT_TRUE(Reports().empty()) << "3 s without a shot is not over 3 s";
    step().StepFrames(1, kFrame);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Logs for player with id: 7, \nFirst shot after glow for 1");
}

// The glow comes at 0.5 s and the first shot two frames later, which gives 0.25. Three shots four
// frames apart leave two gaps of 4 * 0.125 = 0.5 s.
TEST_F(GameCheatingTest, ABurstListsItsGapsOnceQuietAndTheNextShotStartsAnother) {
    Run("shootReport 3");
    Run("shootReport 3");  // keeps the report started
    step().StepFrames(4, kFrame);
    bus_->FireSignal(battle::weapons::EnteredGlowSignal{3});
    step().StepFrames(2, kFrame);
    for (int shot = 0; shot < 3; ++shot) {
        Shoot(3);
        // No step after the last shot, so the 24 frames below are all silence.
        if (shot < 2) step().StepFrames(4, kFrame);
    }
    step().StepFrames(24, kFrame);
    EXPECT_TRUE(Reports().empty());
    step().StepFrames(1, kFrame);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0],
              "Logs for player with id: 3, \nFirst shot after glow for 0.25"
              "\nShot after 0.5 seconds, 4 frames.\nShot after 0.5 seconds, 4 frames.");

    // With no new glow, the next first shot is measured from the last shot of the burst: 25 + 3 =
    // 28 frames, and 28 * 0.125 = 3.5 s. Counted from the old glow it would be 4.75 s.
    step().StepFrames(3, kFrame);
    Shoot(3);
    step().StepFrames(25, kFrame);
    ASSERT_EQ(Reports().size(), 2u);
    EXPECT_EQ(Reports()[1], "Logs for player with id: 3, \nFirst shot after glow for 3.5");
}

}  // namespace game_cheating_tests
}  // namespace fox::devtools
