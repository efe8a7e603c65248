#pragma once

#include "core/contexts/GameContext.h"
#include "rendering/graphics/BaseMaterialChangeService.h"

namespace fox::rendering {

// The battle's lender of interface materials, alive while the battle is loaded.
class GameMaterialChangeService final : public BaseMaterialChangeService<core::GameContext> {
    FOX_CLASS(GameMaterialChangeService, "GameMaterialChangeService",
              BaseMaterialChangeService<core::GameContext>)
};

}  // namespace fox::rendering
