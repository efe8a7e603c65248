#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// The current value's text of a progress.
class CurrentProgressTextView : public StandardTextView {
    FOX_CLASS(CurrentProgressTextView, "CurrentProgressTextView", StandardTextView)
};

}  // namespace fox::ui
