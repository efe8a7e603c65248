#pragma once

#include "core/ui/ViewsContainer.h"

namespace fox::ui {

// One player's entry in the rating lists.
class UserWidgetView : public core::ViewsContainer {
    FOX_CLASS(UserWidgetView, "UserWidgetView", core::ViewsContainer)
};

}  // namespace fox::ui
