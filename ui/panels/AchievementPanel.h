#pragma once

#include "core/ui/Panel.h"

namespace fox::ui {

// The battle's achievement panel.
class AchievementPanel : public core::Panel {
    FOX_CLASS(AchievementPanel, "AchievementPanel", core::Panel)
};

}  // namespace fox::ui
