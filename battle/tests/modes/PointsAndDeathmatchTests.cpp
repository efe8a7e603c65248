/*
 * Checks how team points and kills travel from snapshots to the score labels, bars and final
 * scores, and how the team deathmatch setup treats the top-centre widget. The fixture registers
 * separate limits for the two modes and builds a panel with two score views and an end panel with
 * two final views. A test picks the mode and loads the service, then fires team lists over the bus
 * and reads the views and the service's data. Limits and views have to be in place before the
 * load, because the start amounts are shown straight away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/modes/deathmatch/TeamDeathmatchContextService.h"
#include "battle/modes/points/PointsContextService.h"
#include "battle/tests/modes/ModesTestSupport.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/SnapshotUpdatedSignal.h"

namespace fox::battle::modes {
namespace {

using namespace shared::protocol;
using namespace matchnet::protocol;

class PointsTest : public testing::ModesTest {
protected:
    PointsTest() {
        // The two modes get different limits so that a mix-up would show: 12 kills against the
        // deathmatch maximum of 50 fill 0.24 of the bar, against 100 they would fill 0.12.
        configs_->PointCaptureConfig = std::make_shared<matchnet::match::PointsConfig>();
        configs_->PointCaptureConfig->StartPointsAmount = 3;
        configs_->PointCaptureConfig->MaxPointsAmount = 100;
        configs_->TeamDeathMatchConfig = std::make_shared<matchnet::match::PointsConfig>();
        configs_->TeamDeathMatchConfig->StartPointsAmount = 0;
        configs_->TeamDeathMatchConfig->MaxPointsAmount = 50;
        container().RegisterInstance(configs_);
        auto* hud = AddPanel<core::Panel>();
        // Blue goes in first here and for the final views, so index 0 pairs with team id 0 and
        // index 1 with team id 1 in the tests.
        for (TeamColor c : {TeamColor::Blue, TeamColor::Red})
            scores_.push_back(ScoreView(hud->gameObject(), c));
        auto* end = AddPanel<WinLosePanel>();
        for (TeamColor c : {TeamColor::Blue, TeamColor::Red}) {
            auto* f = Child<TeamFinalScoreView>(end->gameObject(), "Final");
            f->_teamColor = c;
            f->_Text = engine::Ref<engine::Text>(f->gameObject()->AddComponent<engine::Text>());
            finals_.push_back(f);
        }
    }
    // Each view carries the widgets of both modes, so a test can check that the label of the mode
    // not being played is switched off.
    TeamScoreView* ScoreView(engine::GameObject* parent, TeamColor color) {
        auto* v = Child<TeamScoreView>(parent, "Score");
        v->_teamColor = color;
        v->_TextCP = engine::Ref<engine::Text>(Child<engine::Text>(v->gameObject(), "CP"));
        v->_TextDM = engine::Ref<engine::Text>(Child<engine::Text>(v->gameObject(), "DM"));
        v->_SimpleProgressLineCP =
            engine::Ref<ui::SimpleProgressLine>(Child<ui::SimpleProgressLine>(v->gameObject(), "LineCP"));
        v->_SimpleProgressLineDM =
            engine::Ref<ui::SimpleProgressLine>(Child<ui::SimpleProgressLine>(v->gameObject(), "LineDM"));
        return v;
    }
    std::shared_ptr<PointsContextService> Load(std::uint8_t mode) {
        // The mode is written to the registered match data before the load. In these tests 1 plays
        // deathmatch, 2 plays control points and 3 gets no view controller.
        match_->GameModeIndex = mode;
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<PointsContextService>(
            container());
    }
    template <class S>
    void Teams(std::optional<std::vector<std::shared_ptr<TeamPointsSnapshot>>> teams) {
        auto snapshot = std::make_shared<S>();
        // With no value the field keeps its default, which is how a snapshot without a team list
        // is sent; an empty vector would instead be assigned as a list.
        if (teams) snapshot->TeamPointsSnapshots = *teams;
        bus_->FireSignal(std::make_shared<matchnet::SnapshotUpdatedSignal<S>>(snapshot, snapshot));
    }
    static std::shared_ptr<TeamPointsSnapshot> Team(int id, int points, int kills) {
        auto t = std::make_shared<TeamPointsSnapshot>();
        t->Id = id;
        t->Points = points;
        t->Kills = kills;
        return t;
    }

    std::shared_ptr<matchnet::match::PointsConfigAllMods> configs_ =
        std::make_shared<matchnet::match::PointsConfigAllMods>();
    std::vector<TeamScoreView*> scores_;
    std::vector<TeamFinalScoreView*> finals_;
};

TEST_F(PointsTest, DeathmatchKillsFillTheirSidesBarUpToTheMaximum) {
    auto service = Load(1);
    EXPECT_EQ(scores_[0]->_TextDM->text(), "0");
    EXPECT_FALSE(scores_[0]->_TextCP->gameObject()->activeSelf());
    EXPECT_TRUE(scores_[0]->_TextDM->gameObject()->activeSelf());
    // Deathmatch scores kills, not points: team 0 shows 12 and its 99 points are ignored. Team 1
    // has 70 kills, above the maximum of 50, so its label stops at 50 and its bar at 1.0.
    Teams<TeamDeathMatchModeSnapshot>(std::vector{Team(0, 99, 12), Team(1, 0, 70)});
    EXPECT_EQ(scores_[0]->_TextDM->text(), "12");
    EXPECT_FLOAT_EQ(scores_[0]->ProgressDM()->Progress().Value, 12.0f / 50.0f);
    EXPECT_FLOAT_EQ(scores_[0]->ProgressDM()->Progress().Duration, 0.2f);
    EXPECT_EQ(scores_[1]->_TextDM->text(), "50");
    EXPECT_FLOAT_EQ(scores_[1]->ProgressDM()->Progress().Value, 1.0f);
    // The final scores follow each snapshot and do not wait for the end of the match.
    EXPECT_EQ(finals_[1]->_Text->text(), "50");
    EXPECT_EQ(service->Data()->Points.at(0), 12);
}

TEST_F(PointsTest, ControlPointsShowTheStartAmountUntilTheFirstTeamList) {
    auto service = Load(2);
    for (auto* v : scores_) EXPECT_EQ(v->_TextCP->text(), "3");
    for (auto* v : finals_) EXPECT_EQ(v->_Text->text(), "3");
    EXPECT_FALSE(scores_[0]->_TextDM->gameObject()->activeSelf());
    // No team list: nothing changes and nothing is refreshed.
    scores_[0]->_TextCP->set_text("untouched");
    Teams<PointCaptureModeSnapshot>(std::nullopt);
    EXPECT_EQ(scores_[0]->_TextCP->text(), "untouched");
    // Only team 1 is listed. Team 0 keeps its 3 points, so its label is not rewritten and the
    // marker text survives.
    Teams<PointCaptureModeSnapshot>(std::vector{Team(1, 40, 2)});
    EXPECT_EQ(scores_[1]->_TextCP->text(), "40");
    // An unchanged score is not written again.
    EXPECT_EQ(scores_[0]->_TextCP->text(), "untouched");
    EXPECT_EQ(finals_[1]->_Text->text(), "40");
}

TEST_F(PointsTest, WithoutAMaximumTheBarsStayEmpty) {
    // The config is already registered, so changing the same object before the load is enough.
    // With a maximum of 0 the 5 points have no usable fraction, and the bar has to stay near zero.
    configs_->PointCaptureConfig->MaxPointsAmount = 0;
    auto service = Load(2);
    Teams<PointCaptureModeSnapshot>(std::vector{Team(0, 5, 0)});
    // The line keeps its empty sliver.
    EXPECT_LT(scores_[0]->ProgressCP()->Progress().Value, 0.001f);
}

TEST_F(PointsTest, MissingViewsAreLoggedAndOtherModesMakeNoController) {
    // A new UI service takes the place of the one the constructor filled, so neither score panel
    // can be found.
    ui_ = std::make_shared<GameUiService>();
    container().RegisterInstance(ui_);
    auto service = Load(3);
    EXPECT_EQ(logger_->errors,
              (std::vector<std::string>{"Cant find team score panel", "Cant find team score final panels"}));
    EXPECT_EQ(service->ViewController(), nullptr);
    // Without a view controller the service still takes in snapshots, so its data holds the 5
    // points.
    Teams<PointCaptureModeSnapshot>(std::vector{Team(0, 5, 0)});
    EXPECT_EQ(service->Data()->Points.at(0), 5);
}

TEST_F(PointsTest, TeamDeathmatchHidesTheDiscsAndShowsTheKillsToWin) {
    AddTopWidget(2);
    match_->GameModeIndex = 1;
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<TeamDeathmatchContextService>(
        container());
    EXPECT_FALSE(root_->gameObject()->activeSelf());
    // The label takes the maximum from the deathmatch config, not the 100 of the control points
    // config.
    EXPECT_EQ(kills_->_Text->text(), "50");
}

TEST_F(PointsTest, TeamDeathmatchSetupLeavesControlPointsAloneAndNeedsItsWidget) {
    AddTopWidget(2);
    // In mode 2 the service loads but its setup does nothing, so the discs stay visible.
    match_->GameModeIndex = 2;
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<TeamDeathmatchContextService>(
        container());
    EXPECT_TRUE(root_->gameObject()->activeSelf());
    EXPECT_EQ(kills_->_Text->text(), "");

    // The second half repeats the load in mode 1 with an empty UI service. The missing panel is
    // both logged and thrown, so the load does not finish quietly.
    ui_ = std::make_shared<GameUiService>();
    container().RegisterInstance(ui_);
    match_->GameModeIndex = 1;
    EXPECT_THROW(
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<TeamDeathmatchContextService>(
            container()),
        std::runtime_error);
    EXPECT_EQ(logger_->errors.back(), "Cant find battle points panel");
}

TEST_F(PointsTest, AScoreViewWithoutADeathmatchLabelIgnoresItsWrites) {
    // Created on its own, with none of its label or bar references set. Writes and disable calls
    // must then do nothing, and the bar getter returns null, which callers have to allow for.
    auto* v = engine::GameObject::Create("Score")->AddComponent<TeamScoreView>();
    v->set_ScoreDM("5");
    v->set_ColorDM(engine::Color(1, 0, 0, 1));
    v->DisableDM();
    v->DisableCP();
    EXPECT_EQ(v->ProgressDM(), nullptr);
}

}  // namespace
}  // namespace fox::battle::modes
