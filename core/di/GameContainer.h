#pragma once

#include "core/di/Container.h"

namespace fox::core {

// The container of one scope, a type of its own so that it can be registered and found by it.
class GameContainer final : public Container {
    FOX_CLASS(GameContainer, "FG.Core.Initialization.Tasks.GameContainer", Container)
};

}  // namespace fox::core
