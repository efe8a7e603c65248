#pragma once

#include "core/ui/View.h"

namespace fox::core {

// A placeholder view that stands for no content.
class NullView : public View {
    FOX_CLASS(NullView, "UI.Building.NullView", View)
};

}  // namespace fox::core
