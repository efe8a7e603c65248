#pragma once

#include "core/ui/CanvasGroupView.h"

namespace fox::ui {

// A progress bar's group, shown and hidden as one.
class ProgressBarCanvasView : public core::CanvasGroupView {
    FOX_CLASS(ProgressBarCanvasView, "ProgressBarCanvasView", core::CanvasGroupView)
};

}  // namespace fox::ui
