#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/tests/TwoClientMatch.h"
#include "battle/common/signals/EndGameSignals.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/signals/SignalBus.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/MatchReportStore.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "shared-logic/rules/ISharedLogic.h"

// The match host's reports of a match two users play, one of them leaving it early.
namespace fox::app::testing {
namespace {

class LeaveReportTest : public TwoClientMatchTest {
protected:
    // Short enough to see the end soon after the leave.
    void EditContent(const std::filesystem::path& content) override { SetMatchLength(content, 20); }

    // What the back-end keeps for a client's player.
    std::vector<peers::MatchReportStore::Stored> Kept(int client) {
        run_->Activate(client);
        const auto player = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>()->PlayerId();
        run_->Activate(0);
        return run_->peers().backend()->UnspentReports(player);
    }
};

TEST_P(LeaveReportTest, TheLeaverIsReportedAtOnceAndThePlayerWhoStaysAtTheEnd) {
    ASSERT_TRUE(RunUntil([this] { return BothReady(); }, 120)) << Logs();
    // B leaves the battle for the menu, and plays no more.
    run_->Activate(1);
    watches_[1].bus->FireSignal(battle::LeaveSignal{});
    run_->StopPlaying(1);
    run_->Activate(0);
    ASSERT_TRUE(RunUntil([this] { return !Kept(1).empty(); }, 3)) << Logs();
    auto left = Kept(1);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(left[0].Report.Participants.size(), 1u);
    EXPECT_EQ(left[0].Report.Participants[0].Result, shared::MatchResult::Leave);
    EXPECT_TRUE(Kept(0).empty());
    if (!Enet()) {
        EXPECT_FALSE(run_->host()->Ended());
    }

    // A plays on to the end: its report comes then, with the match's result, and the end follows.
    ASSERT_TRUE(RunUntil([this] { return !Kept(0).empty() && (Enet() || run_->host()->Announced()); }, 60))
        << Logs();
    const auto stayed = Kept(0);
    ASSERT_EQ(stayed.size(), 1u);
    EXPECT_EQ(stayed[0].MatchId, left[0].MatchId);
    ASSERT_EQ(stayed[0].Report.Participants.size(), 1u);
    const auto& a = stayed[0].Report.Participants[0];
    EXPECT_NE(a.Result, shared::MatchResult::Leave);
    if (!Enet()) {
        const auto outcome = run_->host()->Outcome();
        EXPECT_EQ(a.Result, !outcome->WinTeam             ? shared::MatchResult::Draw
                            : *outcome->WinTeam == a.Team ? shared::MatchResult::Win
                                                          : shared::MatchResult::Lose);
    }
    EXPECT_EQ(Kept(1).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rooms, LeaveReportTest, ::testing::Values(false, true), RoomName);

}  // namespace
}  // namespace fox::app::testing
