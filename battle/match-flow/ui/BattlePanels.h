#pragma once

#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::battle {

// The battle's panel of the elements every play state shows (its top-centre widget holds the clock,
// the alarm and the score markers).
class SharedPanel final : public core::Panel {
    FOX_CLASS(SharedPanel, "UI.SharedPanel", core::Panel)
};

// The in-play HUD; the end of the match fades it out through its canvas group.
class HudPanel final : public core::Panel {
    FOX_CLASS(HudPanel, "Gameplay.UI.Panels.HudPanel", core::Panel)
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
};

}  // namespace fox::battle
