#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/common/modes/RatingModel.h"
#include "battle/modes/ModeTeams.h"
#include "battle/modes/statistics/PlayerStatisticContextService.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/GameContextService.h"
#include "core/data/IDataProvider.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/snapshots/ModeSnapshotLists.h"

namespace fox::battle::modes {

// Orders the server's rating points into the end-of-match ranking, decides the local player's result
// and place among the allies, and at the stand-up moment hands the league and statistics updates to
// the shared rules (a player who left the match hands on nothing; the battle's end itself goes with
// the battle's analytics). A match without a match host (offline match data) hands the rules nothing:
// the back-end grants a battle only within the host's report of it.
class RatingGameContextService final : public core::GameContextService,
                                       public core::IDataProvider<UnitRatings> {
    FOX_CLASS(RatingGameContextService, "GamePlay.Rating.RatingGameContextService", core::GameContextService,
              core::IDataProvider<UnitRatings>)
    FOX_DEPENDENCIES(RatingGameContextService, FOX_DEPENDENCY(_Teams), FOX_DEPENDENCY(_MatchData),
                     FOX_DEPENDENCY(_PlayerPerformance), FOX_DEPENDENCY(_ClientMatchData))
public:
    void Load() override;
    std::shared_ptr<UnitRatings> Data() const override { return _ratings; }

    const UnitRatingData* LocalUserRating() const;
    std::int32_t TeamPlace() const { return teamPlace_; }
    shared::MatchResult MatchResult() const { return _ratings->MatchResult; }
    std::int32_t GetPoints(std::int32_t unitId) const;
    std::int32_t GetKills(std::int32_t unitId) const;
    std::int32_t GetPosition(std::int32_t unitId) const;

    // The player's league before this match's update; none where the client data has no leagues.
    std::function<std::shared_ptr<shared::LeagueDef>()> CurrentLeague;

private:
    void OnSnapshot(const matchnet::protocol::ModeSnapshotLists& restored);
    void OnEndGame(const matchnet::protocol::EndGameSignal& signal);
    void CreateRatings();
    void OnStandUp();
    void OnLeave();
    // Whether a match host plays the match, and so reports it to the back-end.
    bool Hosted() const { return !_ClientMatchData || !_ClientMatchData->OfflineMode; }

    std::shared_ptr<ModeTeams> _Teams;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<core::IDataProvider<PlayerPerformanceMap>> _PlayerPerformance;
    std::shared_ptr<matchnet::matchmaker::ClientMatchData> _ClientMatchData;
    std::map<std::int32_t, std::int32_t> _PointsByPlayer;
    // The entries of the last snapshot by position (the host lists the units in one order each time);
    // nothing is ever removed from the table, so its entries stay where they are.
    std::vector<std::map<std::int32_t, std::int32_t>::iterator> _PointsSlots;
    std::shared_ptr<UnitRatings> _ratings = std::make_shared<UnitRatings>();
    std::optional<std::size_t> _LocalUserRating;
    std::int32_t teamPlace_ = -1;
    bool ended_ = false;
    // The rules have had this battle's updates, or the player left before the end.
    bool scored_ = false;
};

}  // namespace fox::battle::modes
