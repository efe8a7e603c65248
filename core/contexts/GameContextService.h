#pragma once

#include "core/contexts/ContextService.h"
#include "core/contexts/GameContext.h"

namespace fox::core {

// A service of the battle scope, alive while the battle is loaded.
class GameContextService : public ContextService<GameContext> {
    FOX_CLASS(GameContextService, "GameContextService", ContextService<GameContext>)

protected:
    GameContextService() = default;
};

}  // namespace fox::core
