/*
 * Declares a service that takes the ranking from an injected provider and shows it through a
 * controller created in Load.
 */
#pragma once

#include <memory>

#include "battle/common/modes/RatingModel.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/modes/rating/RatingViewControllers.h"
#include "core/contexts/GameContextService.h"
#include "core/data/IDataProvider.h"

namespace fox::battle::modes {

// Fills the team results screen with the whole ranking once it is announced.
class TeamResultsUIGameContextService final : public core::GameContextService {
    FOX_CLASS(TeamResultsUIGameContextService, "GamePlay.TeamDeathmatch.TeamResultsUIGameContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(TeamResultsUIGameContextService, FOX_DEPENDENCY(_GameUiService), FOX_DEPENDENCY(_Data))
public:
    void Load() override;
    // May be assigned after Load, because the controller looks it up through the service on each
    // use; while unset, the avatar sprite is null.
    AvatarLookup Avatars;

private:
    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<core::IDataProvider<UnitRatings>> _Data;
    // Null until Load has found the panel.
    std::unique_ptr<TeamRatingViewController> _RatingsController;
};

}  // namespace fox::battle::modes
