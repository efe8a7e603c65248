#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// The local player's points on the death panel.
class PlayerPointsView : public StandardTextView {
    FOX_CLASS(PlayerPointsView, "PlayerPointsView", StandardTextView)
};

}  // namespace fox::ui
