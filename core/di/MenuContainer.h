#pragma once

#include "core/di/Container.h"

namespace fox::core {

// The container of one scope, a type of its own so that it can be registered and found by it.
class MenuContainer final : public Container {
    FOX_CLASS(MenuContainer, "FG.Core.Initialization.Tasks.MenuContainer", Container)
};

}  // namespace fox::core
