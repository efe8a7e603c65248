#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// The local player's score on the death panel.
class MyScoreView : public StandardTextView {
    FOX_CLASS(MyScoreView, "MyScoreView", StandardTextView)
};

}  // namespace fox::ui
