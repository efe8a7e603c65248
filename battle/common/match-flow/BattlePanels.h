#pragma once

#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"

namespace fox::battle {

// The battle's panel of the elements every play state shows (its top-centre widget holds the clock,
// the alarm and the score markers).
using ui::SharedPanel;
// The in-play HUD.
using ui::GameHudPanel;
using HudPanel = ui::GameHudPanel;

}  // namespace fox::battle
