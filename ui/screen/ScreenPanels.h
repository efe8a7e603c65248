#pragma once

#include "core/ui/Panel.h"

namespace fox::ui {

// The full-screen input blocker of the global canvas.
class ScreenBlockerPanel final : public core::Panel {
    FOX_CLASS(ScreenBlockerPanel, "ScreenBlockerPanel", core::Panel)
};

// The black cover of the global canvas, faded by its canvas group view.
class ScreenBlackPanel final : public core::Panel {
    FOX_CLASS(ScreenBlackPanel, "ScreenBlackPanel", core::Panel)
};

}  // namespace fox::ui
