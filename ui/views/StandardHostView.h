#pragma once

#include "core/ui/ViewsContainer.h"

namespace fox::ui {

// A host under which widgets made at run time are placed.
class StandardHostView : public core::ViewsContainer {
    FOX_CLASS(StandardHostView, "StandardHostView", core::ViewsContainer)
};

}  // namespace fox::ui
