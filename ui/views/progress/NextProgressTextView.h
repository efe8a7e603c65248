#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// The next target's text of a progress.
class NextProgressTextView : public StandardTextView {
    FOX_CLASS(NextProgressTextView, "NextProgressTextView", StandardTextView)
};

}  // namespace fox::ui
