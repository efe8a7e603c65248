#pragma once

#include <memory>

#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContextService.h"
#include "core/scenes/SceneManagerService.h"

namespace fox::battle {

// Leaving the battle: from the last end screen or through the in-game menu's confirmed leave, always
// behind the loading screen and into the menu scene.
class LeaveContextService final : public core::GameContextService {
    FOX_CLASS(LeaveContextService, "Gameplay.Leave.LeaveContextService", core::GameContextService)
    FOX_DEPENDENCIES(LeaveContextService, FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_SceneManagerService))

public:
    void Load() override;

private:
    void OnBack();
    void Leave();

    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<core::SceneManagerService> _SceneManagerService;
};

}  // namespace fox::battle
