#pragma once

#include "core/ui/CanvasGroupView.h"

namespace fox::ui {

// The overlay shown when a progress line is full.
class FullLineView : public core::CanvasGroupView {
    FOX_CLASS(FullLineView, "FullLineView", core::CanvasGroupView)
};

}  // namespace fox::ui
