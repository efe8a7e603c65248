#pragma once

#include "core/ui/Panel.h"

namespace fox::ui {

// The rewarding end screen.
class RewardingPanel : public core::Panel {
    FOX_CLASS(RewardingPanel, "RewardingPanel", core::Panel)
};

}  // namespace fox::ui
