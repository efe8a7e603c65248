#pragma once

#include "core/ui/View.h"

namespace fox::core {

// The label area that shows a count, found by type.
class ViewCountView : public View {
    FOX_CLASS(ViewCountView, "UI.ViewCountView", View)
};

}  // namespace fox::core
