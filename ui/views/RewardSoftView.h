#pragma once

#include "ui/views/StandardTextGraphicColor.h"

namespace fox::ui {

// The soft currency reward label of the rewarding panel.
class RewardSoftView : public StandardTextGraphicColor {
    FOX_CLASS(RewardSoftView, "RewardSoftView", StandardTextGraphicColor)
};

}  // namespace fox::ui
