#pragma once

#include "core/di/Container.h"

namespace fox::core {

// The global scope's container, a type of its own so that it can be registered and found by it.
class GlobalContainer final : public Container {
    FOX_CLASS(GlobalContainer, "FG.Core.Initialization.Tasks.GlobalContainer", Container)
};

}  // namespace fox::core
