#pragma once

#include <memory>

#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/scenes/SceneManagerService.h"

namespace fox::menu {

// The menu's way to battle: the mode selection's go-ahead loads the matchmaking scene, which takes the
// accepted modes from the client data.
class ToBattleContextService final : public core::MenuContextService {
    FOX_CLASS(ToBattleContextService, "Features.ToBattle.ToBattleContextService", core::MenuContextService)
    FOX_DEPENDENCIES(ToBattleContextService, FOX_DEPENDENCY(_SceneManager))
public:
    void Load() override;

private:
    // Not owned: the scene change it asks for unloads this service.
    std::weak_ptr<core::SceneManagerService> _SceneManager;
};

}  // namespace fox::menu
