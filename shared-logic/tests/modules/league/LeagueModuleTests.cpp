/*
 * Checks how LeagueModule finds the current level from a score and how a match changes that score.
 * LeagueTable turns short rows into Definitions, ProfileWithScore stores a score in a profile, and
 * Leagues joins both into an engine and counts LeagueUpdated. The order inside a match matters to
 * the expected values: the level is worked out from the old score, and the change is applied after
 * that.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "shared-logic/modules/league/LeagueModule.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

// Rows are pushed in the order given here, and the walk through the leagues depends on that order.
struct LeagueTable {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> levels;  // league, level, scores
    // league, place, win, lose, draw
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>> changes;

    std::shared_ptr<Definitions> Build() const {
        auto defs = std::make_shared<Definitions>();
        for (auto [league, level, scores] : levels) {
            auto row = std::make_shared<LeagueDef>();
            row->League = league;
            row->Level = level;
            row->Scores = scores;
            row->Name = "League " + std::to_string(league);
            defs->LeagueDefs->push_back(row);
        }
        for (auto [league, place, win, lose, draw] : changes) {
            auto row = std::make_shared<LeagueScoresChangeDef>();
            row->League = league;
            // All change rows carry level 1, and they still apply at a score of 120, which is
            // level 2 of the league.
            row->Level = 1;
            row->Place = place;
            row->ScoresWin = win;
            row->ScoresLose = lose;
            row->ScoresDraw = draw;
            defs->LeagueScoresChangeDefs->push_back(row);
        }
        return defs;
    }
};

// One league of three levels (0, 100, 250) whose first place wins 20, loses 5 and draws 5.
const LeagueTable kBronze{{{1, 1, 0}, {1, 2, 100}, {1, 3, 250}}, {{1, 1, 20, -5, 5}, {1, 2, 10, -8, 2}}};

// The state has to be in ModulesDict, under the module's name, before the engine is built, because
// the engine loads the modules from the profile it is given.
std::shared_ptr<S::UserProfile> ProfileWithScore(int32_t scores) {
    auto profile = test::RulesTestEngine::NewProfile();
    auto state = std::make_shared<LeagueModuleState>();
    state->Scores = scores;
    (*profile->ModulesDict)["LeagueModule"] = Serializer::Serialize(state);
    return profile;
}

struct Leagues : test::RulesTestEngine {
    explicit Leagues(int32_t scores, const LeagueTable& table = kBronze)
        : test::RulesTestEngine(ProfileWithScore(scores), table.Build()) {
        module = engine.GetModule<LeagueModule>();
        module->LeagueUpdated->Subscribe([this] { ++updates; });
        // Delivered and reset after subscribing, so that an update still pending from the set-up
        // is not counted; updates then holds only what the test's own matches caused.
        Deliver();
        updates = 0;
    }
    void Match(int32_t place, MatchResult result) {
        ProcessSignal(std::make_shared<UpdateLeagueScoresSharedLogicSignal>(place, result));
        Deliver();
    }
    // The current level as (league, level), or (0, 0) for none.
    std::pair<int32_t, int32_t> Current() const {
        const auto& sub = module->CurrentLeague();
        if (!sub) return {0, 0};
        // The level holds its league by a weak pointer, so lock() gives a league only while
        // something else, here the module, keeps it alive.
        return {sub->League.lock()->Id, sub->Id};
    }
    std::shared_ptr<LeagueModule> module;
    int updates = 0;
};

// The profiles here are loaded with their score, which decides the level at once.
TEST(LeagueModuleTest, TheCurrentLevelIsTheLastWhoseThresholdTheScoreReaches) {
    struct Case {
        int32_t scores;
        std::pair<int32_t, int32_t> current;
    };
    // 99 is one short of the second level and 250 is exactly on the third, so a threshold counts
    // as reached when equal. Above the last one the level stays, and -1 is below the first, which
    // gives none.
    for (const Case& c : {Case{0, {1, 1}}, Case{99, {1, 1}}, Case{120, {1, 2}}, Case{250, {1, 3}},
                          Case{9000, {1, 3}}, Case{-1, {0, 0}}}) {
        Leagues game(c.scores);
        EXPECT_EQ(game.module->Scores(), c.scores);
        EXPECT_EQ(game.Current(), c.current) << c.scores;
    }
}

TEST(LeagueModuleTest, TheWalkGoesOnThroughTheLeaguesInTableOrder) {
    // The sample game: Bronze 0/100/250, Silver 450/700/1000, Gold 1400/1900/2500, Elite 3200/4000/5000.
    struct Case {
        int32_t scores;
        std::pair<int32_t, int32_t> current;
    };
    // 449 is one short of Silver and stays on Bronze's last level, while 450 enters Silver. 2600
    // is past Gold's 2500 but below Elite's 3200.
    for (const Case& c :
         {Case{449, {1, 3}}, Case{450, {2, 1}}, Case{1399, {2, 3}}, Case{2600, {3, 3}}, Case{5000, {4, 3}}}) {
        test::InventoryTestGame game(ProfileWithScore(c.scores));
        const auto sub = game.engine.GetModule<LeagueModule>()->CurrentLeague();
        ASSERT_NE(sub, nullptr) << c.scores;
        EXPECT_EQ(std::make_pair(sub->League.lock()->Id, sub->Id), c.current) << c.scores;
    }
    test::InventoryTestGame game;
    EXPECT_EQ(game.engine.GetModule<LeagueModule>()->Leagues().size(), 4u);

    // A league whose first level the score misses is passed over for the next one.
    const LeagueTable skipping{{{1, 1, 50}, {1, 2, 80}, {2, 1, 0}, {2, 2, 30}}, {}};
    // 40 misses the first league's 50, so the walk moves on; in the second league it reaches both
    // 0 and 30, which gives level 2.
    Leagues passed(40, skipping);
    EXPECT_EQ(passed.Current(), std::make_pair(2, 2));
}

TEST(LeagueModuleTest, AMatchChangesTheScoreByTheCurrentLevelsTableForThePlaceAndResult) {
    struct Case {
        int32_t place;
        MatchResult result;
        int32_t change;
    };
    // Leaving changes nothing, and neither does third place, for which kBronze has no row. A loss
    // in second place gives 120 - 8 = 112.
    for (const Case& c :
         {Case{1, MatchResult::Win, 20}, Case{1, MatchResult::Lose, -5}, Case{1, MatchResult::Draw, 5},
          Case{1, MatchResult::Leave, 0}, Case{2, MatchResult::Lose, -8}, Case{3, MatchResult::Win, 0}}) {
        Leagues game(120);
        game.Match(c.place, c.result);
        EXPECT_EQ(game.module->Scores(), 120 + c.change) << c.place << " " << static_cast<int>(c.result);
    }
}

TEST(LeagueModuleTest, TheLevelFollowsTheScoreAtTheNextMatch) {
    // 90 is below the second threshold of 100, and the first win takes the score past it to 110.
    // The second win finds level 2 from that 110 and only then adds 20 more.
    Leagues game(90);
    game.Match(1, MatchResult::Win);
    EXPECT_EQ(game.module->Scores(), 110);
    // Worked out before the change, so still the first level.
    EXPECT_EQ(game.Current(), std::make_pair(1, 1));
    EXPECT_EQ(game.updates, 1);
    game.Match(1, MatchResult::Win);
    EXPECT_EQ(game.Current(), std::make_pair(1, 2));
    EXPECT_EQ(game.module->Scores(), 130);
    EXPECT_EQ(game.updates, 2);
}

TEST(LeagueModuleTest, BelowEveryLevelAMatchChangesNothing) {
    // There is a row for this win, but 10 is below the first threshold of 50. Without a current
    // level no row is looked up, so the score stays at 10.
    const LeagueTable high{{{1, 1, 50}, {1, 2, 100}}, {{1, 1, 20, -5, 5}}};
    Leagues game(10, high);
    EXPECT_EQ(game.module->CurrentLeague(), nullptr);
    game.Match(1, MatchResult::Win);
    EXPECT_EQ(game.module->Scores(), 10);
    EXPECT_EQ(game.module->CurrentLeague(), nullptr);
}

TEST(LeagueModuleTest, ANewProfileStartsAtZero) {
    test::RulesTestEngine game(test::RulesTestEngine::NewProfile(), kBronze.Build());
    auto module = game.engine.GetModule<LeagueModule>();
    EXPECT_EQ(module->Scores(), 0);
    // The first level starts at 0, so a profile without a stored score already has a level.
    ASSERT_NE(module->CurrentLeague(), nullptr);
    EXPECT_EQ(module->CurrentLeague()->Id, 1);
    // The three rows with league 1 become one league with three levels.
    EXPECT_EQ(module->Leagues()[0]->SubLeagues.size(), 3u);
}

}  // namespace
}  // namespace fox::shared
