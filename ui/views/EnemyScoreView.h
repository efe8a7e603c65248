#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// The killer's score on the death panel.
class EnemyScoreView : public StandardTextView {
    FOX_CLASS(EnemyScoreView, "EnemyScoreView", StandardTextView)
};

}  // namespace fox::ui
