#pragma once

#include "core/contexts/Context.h"

namespace fox::core {

// The context of the battle scope; its composite data records are the units and objects in play.
class GameContext final : public Context {
    FOX_CLASS(GameContext, "FG.Core.Contexts.GameContext", Context)
};

}  // namespace fox::core
