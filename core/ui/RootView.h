#pragma once

#include "core/ui/ViewsContainer.h"

namespace fox::core {

// The root of a built interface tree, found by type.
class RootView : public ViewsContainer {
    FOX_CLASS(RootView, "UI.Building.RootView", ViewsContainer)
};

}  // namespace fox::core
