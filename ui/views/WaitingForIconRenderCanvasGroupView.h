#pragma once

#include "core/ui/CanvasGroupView.h"

namespace fox::ui {

// The overlay an item widget shows while its icon is being rendered.
class WaitingForIconRenderCanvasGroupView : public core::CanvasGroupView {
    FOX_CLASS(WaitingForIconRenderCanvasGroupView, "WaitingForIconRenderCanvasGroupView",
              core::CanvasGroupView)
};

}  // namespace fox::ui
