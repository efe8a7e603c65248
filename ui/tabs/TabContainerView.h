#pragma once

#include "core/ui/ViewsContainer.h"

namespace fox::ui {

// The container of one shop tab page's items: a tab group counts its child objects to decide
// whether the page's switch is shown.
class TabContainerView : public core::ViewsContainer {
    FOX_CLASS(TabContainerView, "TabContainerView", core::ViewsContainer)
};

}  // namespace fox::ui
