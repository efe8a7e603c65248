/*
 * Drives the statistics rules by sending signals through a rules engine and reading back the
 * module's state. In the fixture, a report wraps one match in an end-game signal, the engine
 * processes it, and the tests then compare totals, per-key counts and the match history. The
 * achievement test uses the inventory test game instead and sends its signals directly. Every test
 * builds its own engine, so no counts carry over between tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "shared-logic/modules/statistics/StatisticsModule.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

// The mode and the map are both uint8_t, so swapping them still compiles and shows up only as
// wrong per-mode and per-map counts.
std::shared_ptr<MatchStatistic> Match(int32_t kills, int32_t deaths, int32_t assists, uint8_t mode,
                                      MatchResult result, uint8_t map) {
    auto m = std::make_shared<MatchStatistic>();
    m->Kills = kills;
    m->Deaths = deaths;
    m->Assists = assists;
    m->MatchType = mode;
    m->Result = result;
    m->Map = map;
    return m;
}

struct Statistics : test::RulesTestEngine {
    Statistics() { module = engine.GetModule<StatisticsModule>(); }
    // A null match is passed on unchanged, which lets a test exercise the failure path.
    void Report(std::shared_ptr<MatchStatistic> match) {
        auto signal = std::make_shared<EndGamePlayerStatisticSharedLogicSignal>();
        signal->MatchStatistic = std::move(match);
        ProcessSignal(signal);
    }
    // Looks the state up again on each call. Tests that report matches take the reference after
    // the last report, so they do not depend on the module keeping the same state object.
    const StatisticsModuleState& S() const { return *module->Statistics(); }
    std::shared_ptr<StatisticsModule> module;
};

TEST(StatisticsModuleTest, ANewStateHasEmptyMapsAndHistory) {
    Statistics game;
    const StatisticsModuleState& s = game.S();
    // These checks are fatal because the expectations below dereference the containers.
    ASSERT_FALSE(s.Achievements.IsNull());
    ASSERT_FALSE(s.PlayedMatchType.IsNull());
    ASSERT_FALSE(s.PlayedMatchResults.IsNull());
    ASSERT_FALSE(s.MatchStatisticsHistory.IsNull());
    ASSERT_FALSE(s.PlayedMap.IsNull());
    EXPECT_TRUE(s.Achievements->empty());
    EXPECT_TRUE(s.MatchStatisticsHistory->empty());
    EXPECT_EQ(s.MatchCount, 0);
}

TEST(StatisticsModuleTest, MatchReportsAddUpTotalsAndCountsPerMapModeAndResult) {
    Statistics game;
    game.Report(Match(3, 2, 4, 1, MatchResult::Win, 7));
    game.Report(Match(1, 5, 2, 2, MatchResult::Win, 7));
    game.Report(Match(0, 1, 0, 1, MatchResult::Leave, 3));
    const StatisticsModuleState& s = game.S();
    EXPECT_EQ(s.MatchCount, 3);
    // Kills are 3 + 1 + 0 = 4 and deaths 2 + 5 + 1 = 8. The assists passed in add up to 6, yet the
    // total stays 0.
    EXPECT_EQ(s.Kills, 4);
    EXPECT_EQ(s.Deaths, 8);
    EXPECT_EQ(s.Assists, 0);  // the rules never sum assists
    EXPECT_EQ(*s.PlayedMap, (rt::Dictionary<uint8_t, int32_t>{{7, 2}, {3, 1}}));
    EXPECT_EQ(*s.PlayedMatchType, (rt::Dictionary<uint8_t, int32_t>{{1, 2}, {2, 1}}));
    EXPECT_EQ(*s.PlayedMatchResults,
              (rt::Dictionary<MatchResult, int32_t>{{MatchResult::Win, 2}, {MatchResult::Leave, 1}}));
}

TEST(StatisticsModuleTest, TheHistoryKeepsTheLastTenMatchesOldestFirst) {
    Statistics game;
    // Eleven reports overflow the history by one: the match with 1 kill drops out, leaving index 0
    // with 2 kills and index 9 with 11.
    for (int32_t kills = 1; kills <= 11; ++kills) game.Report(Match(kills, 0, 0, 0, MatchResult::Draw, 0));
    const auto& history = *game.S().MatchStatisticsHistory;
    // Without this check an empty history would pass the loop below.
    ASSERT_EQ(history.size(), 10u);
    for (size_t i = 0; i < history.size(); ++i) EXPECT_EQ(history[i]->Kills, static_cast<int32_t>(i) + 2);
    // The cap applies to the history only; the match count goes on past ten.
    EXPECT_EQ(game.S().MatchCount, 11);

    // The state goes into the profile and comes back the same.
    game.engine.SerializedState();
    test::RulesTestEngine reloaded(
        Serializer::Deserialize<S::UserProfile>(Serializer::Serialize(game.engine.Profile())));
    EXPECT_EQ(reloaded.engine.GetModule<StatisticsModule>()->Statistics()->MatchStatisticsHistory->size(),
              10u);
    // The size alone would not reveal altered entries, so the state hashes are compared too.
    EXPECT_EQ(reloaded.engine.GetStateControlHash(), game.engine.GetStateControlHash());
}

TEST(StatisticsModuleTest, TheKeysReportOfEachMatchIsSummedPerAchievement) {
    test::InventoryTestGame game;
    auto module = game.engine.GetModule<StatisticsModule>();
    using P = shared::protocol::PointType;
    game.Send(std::make_shared<AddAchievementKeysSharedLogicSignal>(std::vector<P>{P::HeadShot, P::HeadShot},
                                                                    MatchResult::Win, 1, false));
    game.Send(std::make_shared<AddAchievementKeysSharedLogicSignal>(std::vector<P>{P::HeadShot},
                                                                    MatchResult::Lose, 1, true));
    using A = AchievementKeysType;
    // HeadShot is 2 + 1 = 3, and Victory is 1 because only the first report is a win. The whole
    // dictionary is compared, so an unexpected extra key fails as well.
    EXPECT_EQ(*module->Statistics()->Achievements,
              (rt::Dictionary<A, int32_t>{
                  {A::HeadShot, 3}, {A::Victory, 1}, {A::Place1, 2}, {A::Battle, 1}, {A::NewRankLevel, 1}}));
}

TEST(StatisticsModuleTest, AReportWithoutAMatchFailsTheCommand) {
    Statistics game;
    // The exception travels out through ProcessSignal, and afterwards no match has been counted.
    EXPECT_THROW(game.Report(nullptr), rt::NullReferenceException);
    EXPECT_EQ(game.S().MatchCount, 0);
}

}  // namespace
}  // namespace fox::shared
