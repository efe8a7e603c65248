#pragma once

#include "core/ui/View.h"

namespace fox::core {

// The shaded count area, found by type.
class ViewCountShadedView : public View {
    FOX_CLASS(ViewCountShadedView, "UI.ViewCountShadedView", View)
};

}  // namespace fox::core
