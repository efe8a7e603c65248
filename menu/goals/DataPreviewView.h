#pragma once

#include "core/ui/ViewsContainer.h"
#include "ui/views/StandardTextView.h"

namespace fox::menu {

class DataKeyTextView final : public ui::StandardTextView {
    FOX_CLASS(DataKeyTextView, "DataKeyTextView", ui::StandardTextView)
};

class DataValueTextView final : public ui::StandardTextView {
    FOX_CLASS(DataValueTextView, "DataValueTextView", ui::StandardTextView)
};

// One key and value line of a data preview.
class DataPreviewView final : public core::ViewsContainer {
    FOX_CLASS(DataPreviewView, "DataPreviewView", core::ViewsContainer)
};

}  // namespace fox::menu
