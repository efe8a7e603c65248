#pragma once

#include "core/ui/View.h"

namespace fox::ui {

// The area in which achievement views are placed.
class AchievementAreaView : public core::View {
    FOX_CLASS(AchievementAreaView, "AchievementAreaView", core::View)
};

}  // namespace fox::ui
