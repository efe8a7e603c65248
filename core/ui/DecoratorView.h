#pragma once

#include "core/ui/View.h"

namespace fox::core {

// A decoration of a built panel, found by type.
class DecoratorView : public View {
    FOX_CLASS(DecoratorView, "UI.Building.DecoratorView", View)
};

}  // namespace fox::core
