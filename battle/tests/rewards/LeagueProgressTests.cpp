/*
 * Checks how the league group of the rewarding panel is filled from a stored score and a match
 * result. The tests store a score, load the service, in two cases fire a score update, and then
 * end the game; the labels and bars are read after that last signal. The service has to be loaded
 * before the signals fire, or nothing would be there to receive them.
 */
#include <gtest/gtest.h>

#include "battle/rewards/LeaguesUIGameContextService.h"
#include "battle/tests/rewards/RewardsTestSupport.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::battle::rewards::testing {
namespace {

// The league group over the sample game's table (Bronze 0/100/250, Silver 450/700/1000, ...), the
// service built directly as the battle list does not load it.
class LeagueProgressTest : public RewardsTest {
protected:
    LeagueProgressTest() { BuildRewardingPanel(); }

    void Update(std::int32_t place, shared::MatchResult result) {
        auto signal = std::make_shared<shared::UpdateLeagueScoresSharedLogicSignal>();
        signal->Place = place;
        signal->MatchResult = result;
        bus_->FireSignal(signal);
    }
    void End() { bus_->FireSignal(matchnet::protocol::EndGameSignal{}); }
};

TEST_F(LeagueProgressTest, TheTargetIsTheFirstLeagueAboveTheInitialLevelWithEnoughScore) {
    StoreLeagueScores(80);  // Bronze, level 1
    auto service = Load<LeaguesUIGameContextService>();
    // The win lifts 80 to 110, which passes level 2 at 100 but not level 3 at 250, so level 3 is
    // the target and 250 divides both bars.
    Update(1, shared::MatchResult::Win);  // +30
    EXPECT_EQ(service->ResultScores(), 110);
    ASSERT_NE(service->TargetLeagueDef(), nullptr);
    EXPECT_EQ(service->TargetLeagueDef()->Level, 3);
    EXPECT_EQ(service->TargetLeagueDef()->Scores, 250);
    EXPECT_TRUE(Logged("Got league scores update! New scores is 110 target league level is 3"));
    End();
    EXPECT_EQ(previous->Text(), "1");
    EXPECT_EQ(scores->Text(), "80");
    EXPECT_EQ(next->Text(), "3");
    EXPECT_EQ(delta->Text(), "+30");
    EXPECT_FLOAT_EQ(before->Progress().Value, 80.0f / 250.0f);
    EXPECT_FLOAT_EQ(after->Progress().Value, 110.0f / 250.0f);
    EXPECT_FLOAT_EQ(after->Progress().Duration, 0.2f);
}

TEST_F(LeagueProgressTest, BeyondTheLastLeagueThereIsNoTargetAndBothBarsAreFull) {
    StoreLeagueScores(99999);
    auto service = Load<LeaguesUIGameContextService>();
    Update(1, shared::MatchResult::Win);
    EXPECT_EQ(service->TargetLeagueDef(), nullptr);
    End();
    // Without a target there is no level to print and no score to divide by, so the label is empty
    // and both bars read 1.
    EXPECT_EQ(next->Text(), "");
    EXPECT_FLOAT_EQ(before->Progress().Value, 1.0f);
    EXPECT_FLOAT_EQ(after->Progress().Value, 1.0f);
}

TEST_F(LeagueProgressTest, WithoutAScoreUpdateTheScoreStaysTheInitialOne) {
    StoreLeagueScores(120);
    Load<LeaguesUIGameContextService>();
    End();
    // An unchanged score still prints its plus sign; 120 lies between 100 and 250, hence level 2
    // below.
    EXPECT_EQ(delta->Text(), "+0");
    EXPECT_EQ(scores->Text(), "120");
    EXPECT_EQ(previous->Text(), "2");
}

}  // namespace
}  // namespace fox::battle::rewards::testing
