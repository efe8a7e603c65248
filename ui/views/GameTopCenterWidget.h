#pragma once

#include "core/ui/ViewsContainer.h"

namespace fox::ui {

// The top-centre widget of the shared battle panel: timer, alarm, score and control-point views.
class GameTopCenterWidget : public core::ViewsContainer {
    FOX_CLASS(GameTopCenterWidget, "GameTopCenterWidget", core::ViewsContainer)
};

}  // namespace fox::ui
