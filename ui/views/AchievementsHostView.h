#pragma once

#include "ui/views/StandardHostView.h"

namespace fox::ui {

// The host of achievement entries.
class AchievementsHostView : public StandardHostView {
    FOX_CLASS(AchievementsHostView, "AchievementsHostView", StandardHostView)
};

}  // namespace fox::ui
