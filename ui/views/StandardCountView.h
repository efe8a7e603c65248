#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// A count label.
class StandardCountView : public StandardTextView {
    FOX_CLASS(StandardCountView, "StandardCountView", StandardTextView)
};

}  // namespace fox::ui
