#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// The local player's kills on the death panel.
class PlayerKillsView : public StandardTextView {
    FOX_CLASS(PlayerKillsView, "PlayerKillsView", StandardTextView)
};

}  // namespace fox::ui
