#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// A description label.
class StandardDescriptionView : public StandardTextView {
    FOX_CLASS(StandardDescriptionView, "StandardDescriptionView", StandardTextView)
};

}  // namespace fox::ui
