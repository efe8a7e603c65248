#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/common/modes/ModeViews.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/modes/ModeTeams.h"
#include "core/contexts/GameContextService.h"
#include "core/data/IDataProvider.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/snapshots/ModeSnapshotLists.h"

namespace fox::battle::modes {

// Each side's score: a team's points in the control-point mode, its kills in team deathmatch.
class TeamPointsData final : public rt::Object {
    FOX_CLASS(TeamPointsData, "GamePlay.Points.TeamPointsData", rt::Object)
public:
    std::map<int, int> Points;
};

// Writes the scores into the score bars and the final scores of the end screens.
class PointsViewController {
public:
    PointsViewController(const std::vector<TeamScoreView*>& points,
                         const std::vector<TeamFinalScoreView*>& finals,
                         std::shared_ptr<matchnet::match::PointsConfig> config,
                         std::shared_ptr<TeamPointsData> data, std::shared_ptr<ModeTeams> teams,
                         std::uint8_t modeId);
    void Update();

private:
    int ScoreOf(TeamColor color) const;
    void SetScore(TeamScoreView& view, int score);
    void SetFinalScore(TeamFinalScoreView& view, int score);

    std::vector<engine::Ref<TeamScoreView>> _PointsViews;
    // What each score view shows, so that an unchanged score is not written again.
    std::vector<int> _Shown;
    std::vector<engine::Ref<TeamFinalScoreView>> _FinalPointsViews;
    std::vector<int> finalShown_;
    std::shared_ptr<matchnet::match::PointsConfig> _PointsConfig;
    std::shared_ptr<TeamPointsData> _TeamPointsData;
    std::shared_ptr<ModeTeams> _Teams;
    std::uint8_t _GameModId;
};

// The score of each side during a match, from the server's snapshots only.
class PointsContextService final : public core::GameContextService,
                                   public core::IDataProvider<TeamPointsData> {
    FOX_CLASS(PointsContextService, "GamePlay.Points.PointsContextService", core::GameContextService,
              core::IDataProvider<TeamPointsData>)
    FOX_DEPENDENCIES(PointsContextService, FOX_DEPENDENCY(_GameUiService), FOX_DEPENDENCY(_MatchData),
                     FOX_DEPENDENCY(_Teams), FOX_DEPENDENCY(_PointsConfigAllMods))
public:
    void Load() override;
    std::shared_ptr<TeamPointsData> Data() const override { return _Data; }
    PointsViewController* ViewController() const { return _PointsViewController.get(); }

private:
    void OnSnapshot(const matchnet::protocol::ModeSnapshotLists& restored, bool kills);

    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<ModeTeams> _Teams;
    std::shared_ptr<matchnet::match::PointsConfigAllMods> _PointsConfigAllMods;
    std::unique_ptr<PointsViewController> _PointsViewController;
    std::shared_ptr<TeamPointsData> _Data = std::make_shared<TeamPointsData>();
};

}  // namespace fox::battle::modes
