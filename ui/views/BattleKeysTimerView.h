#pragma once

#include "core/ui/CanvasGroupView.h"

namespace fox::ui {

// The keys timer group of the battle interface.
class BattleKeysTimerView : public core::CanvasGroupView {
    FOX_CLASS(BattleKeysTimerView, "BattleKeysTimerView", core::CanvasGroupView)
};

}  // namespace fox::ui
