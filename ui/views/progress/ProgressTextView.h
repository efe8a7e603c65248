#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// A progress text.
class ProgressTextView : public StandardTextView {
    FOX_CLASS(ProgressTextView, "ProgressTextView", StandardTextView)
};

}  // namespace fox::ui
