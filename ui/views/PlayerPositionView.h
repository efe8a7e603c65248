#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// The local player's place on the death panel.
class PlayerPositionView : public StandardTextView {
    FOX_CLASS(PlayerPositionView, "PlayerPositionView", StandardTextView)
};

}  // namespace fox::ui
