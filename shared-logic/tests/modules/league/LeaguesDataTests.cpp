/*
 * Checks how LeaguesData::CreateLeaguesData turns flat league rows and score change rows into
 * League objects that hold their SubLeagues, and how the results print. Row and Change build one
 * definition row from plain numbers, so a test can pass its input as a small table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/modules/league/LeaguesData.h"

namespace fox::shared {
namespace {

std::shared_ptr<LeagueDef> Row(int32_t league, int32_t level, int32_t scores, const char* name) {
    auto def = std::make_shared<LeagueDef>();
    def->League = league;
    def->Level = level;
    def->Scores = scores;
    def->Name = name;
    return def;
}

std::shared_ptr<LeagueScoresChangeDef> Change(int32_t league, int32_t level, int32_t place, int32_t win,
                                              int32_t lose, int32_t draw) {
    auto def = std::make_shared<LeagueScoresChangeDef>();
    def->League = league;
    def->Level = level;
    def->Place = place;
    def->ScoresWin = win;
    def->ScoresLose = lose;
    def->ScoresDraw = draw;
    return def;
}

TEST(LeaguesDataTest, LeaguesGatherTheirLevelsAndShareTheLeaguesScoreTable) {
    auto leagues = LeaguesData::CreateLeaguesData(
        {Row(1, 1, 0, "Bronze"), Row(2, 1, 300, "Silver"), Row(1, 2, 100, "Bronze II"), Row(1, 3, 250, "")},
        {Change(1, 1, 1, 20, -5, 5), Change(2, 1, 1, 30, -10, 0), Change(1, 3, 2, 10, -8, 2),
         Change(1, 1, 1, 25, -5, 5)});
    // Four rows make two leagues: the rows of league 1 are gathered although the Silver row stands
    // between them.
    ASSERT_EQ(leagues.size(), 2u);
    const League& bronze = *leagues[0];
    EXPECT_EQ(bronze.Id, 1);
    EXPECT_EQ(*bronze.Name, "Bronze");  // the first row names the league
    ASSERT_EQ(bronze.SubLeagues.size(), 3u);
    std::vector<int32_t> thresholds;
    for (const auto& sub : bronze.SubLeagues) {
        thresholds.push_back(sub->Scores);
        // The sub-league points back to its league weakly, so lock() works here because the
        // leagues vector still owns it.
        EXPECT_EQ(sub->League.lock(), leagues[0]);
        // Rows are matched by league, whatever their level; the later row for a place wins.
        ASSERT_EQ(sub->ScoreChangeByPlace.Count(), 2u);
        EXPECT_EQ(sub->ScoreChangeByPlace.at(1)->Win, 25);
        // The row for place 2 was given with level 3, yet levels 1 and 2 must find its -8 as well.
        EXPECT_EQ(sub->ScoreChangeByPlace.at(2)->Lose, -8);
    }
    EXPECT_EQ(thresholds, (std::vector<int32_t>{0, 100, 250}));
    EXPECT_EQ(leagues[1]->SubLeagues[0]->ScoreChangeByPlace.at(1)->Win, 30);
}

TEST(LeaguesDataTest, TextForms) {
    auto leagues = LeaguesData::CreateLeaguesData({Row(3, 2, 150, "Gold")}, {Change(3, 2, 1, 20, -5, 0)});
    const SubLeague& sub = *leagues[0]->SubLeagues[0];
    EXPECT_EQ(leagues[0]->ToString(), "League: id 3 name Gold");
    // The league's own text is embedded whole, and the id after Sub is the row's Level, 2.
    EXPECT_EQ(sub.ToString(), "SubLeague of League League: id 3 name Gold Sub: id 2 scores 150");
    EXPECT_EQ(sub.ScoreChangeByPlace.at(1)->ToString(), "LeagueScoreChange: Win 20 Lose -5 Draw 0");
}

}  // namespace
}  // namespace fox::shared
