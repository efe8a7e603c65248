#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::menu {

// Shows a level number in the layout.
class BattlePassLevelNumberView final : public ui::StandardTextView {
    FOX_CLASS(BattlePassLevelNumberView, "BattlePassLevelNumberView", ui::StandardTextView)
};

}  // namespace fox::menu
