#pragma once

#include "core/ui/ViewsContainer.h"

namespace fox::core {

// The header area of a built panel, found by type.
class HeaderContainerView : public ViewsContainer {
    FOX_CLASS(HeaderContainerView, "UI.Building.HeaderContainerView", ViewsContainer)
};

}  // namespace fox::core
