#pragma once

#include "core/contexts/ContextService.h"
#include "core/contexts/MainMenuContext.h"

namespace fox::core {

// A service of the menu scene's scope, alive while the menu is loaded.
class MenuContextService : public ContextService<MainMenuContext> {
    FOX_CLASS(MenuContextService, "FG.Core.Contexts.MenuContextService", ContextService<MainMenuContext>)

protected:
    MenuContextService() = default;
};

}  // namespace fox::core
