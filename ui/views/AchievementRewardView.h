#pragma once

#include "core/ui/ViewsContainer.h"

namespace fox::ui {

// An achievement reward entry.
class AchievementRewardView : public core::ViewsContainer {
    FOX_CLASS(AchievementRewardView, "AchievementRewardView", core::ViewsContainer)
};

}  // namespace fox::ui
