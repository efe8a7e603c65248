#pragma once

#include "core/ui/ViewsContainer.h"

namespace fox::ui {

// A group of progress texts found by type.
class TextProgressView : public core::ViewsContainer {
    FOX_CLASS(TextProgressView, "TextProgressView", core::ViewsContainer)
};

}  // namespace fox::ui
