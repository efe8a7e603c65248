/*
 * Declares a service that does its work in Load, reading the match data and points config and
 * writing to the interface.
 */
#pragma once

#include <memory>

#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "ui/views/GameTopCenterWidget.h"

namespace fox::battle::modes {

// Prepares the top-centre widget for team deathmatch: no control-point discs, the kills to win shown.
class TeamDeathmatchContextService final : public core::GameContextService {
    FOX_CLASS(TeamDeathmatchContextService, "GamePlay.TeamDeathmatch.TeamDeathmatchContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(TeamDeathmatchContextService, FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_Matchdata),
                     FOX_DEPENDENCY(_PointsConfigAllMods))
public:
    // Throws when the mode index is 1 but the widget cannot be found.
    void Load() override;

private:
    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<matchnet::match::MatchData> _Matchdata;
    // May be null, as may its deathmatch config; the kills to win then show as 0.
    std::shared_ptr<matchnet::match::PointsConfigAllMods> _PointsConfigAllMods;
    // Stays unset in other modes, because Load returns before the lookup.
    engine::Ref<ui::GameTopCenterWidget> _GameTopCenterWidget;
};

}  // namespace fox::battle::modes
