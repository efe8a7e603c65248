#pragma once

#include "core/ui/ViewsContainer.h"

namespace fox::ui {

// The league progress group of the rewarding panel.
class ExperienceRewardView : public core::ViewsContainer {
    FOX_CLASS(ExperienceRewardView, "ExperienceRewardView", core::ViewsContainer)
};

}  // namespace fox::ui
