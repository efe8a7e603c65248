#pragma once

#include "core/ui/Panel.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"

namespace fox::battle {

// The text of the local player's protection countdown; the countdown itself is a progress bar.
class ImmortalityTimerTextView final : public core::View {
    FOX_CLASS(ImmortalityTimerTextView, "Gameplay.Features.Immortality.ImmortalityTimerTextView", core::View)
};

// The battle panel that holds the protection countdown's text.
class ImmortalityPanel final : public core::Panel {
    FOX_CLASS(ImmortalityPanel, "Gameplay.Features.Immortality.ImmortalityPanel", core::Panel)
public:
    engine::Ref<ImmortalityTimerTextView> _TextView;
};

}  // namespace fox::battle
