#pragma once

#include "core/contexts/MainMenuContext.h"
#include "rendering/graphics/BaseMaterialChangeService.h"

namespace fox::rendering {

// The menu's lender of interface materials, alive while the menu is loaded.
class MenuMaterialChangeService final : public BaseMaterialChangeService<core::MainMenuContext> {
    FOX_CLASS(MenuMaterialChangeService, "MenuMaterialChangeService",
              BaseMaterialChangeService<core::MainMenuContext>)
};

}  // namespace fox::rendering
