#pragma once

#include "core/contexts/Context.h"

namespace fox::core {

// The context of the menu scene.
class MainMenuContext final : public Context {
    FOX_CLASS(MainMenuContext, "FG.Core.Contexts.MainMenuContext", Context)
};

}  // namespace fox::core
