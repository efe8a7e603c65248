#pragma once

#include "core/ui/View.h"

namespace fox::core {

// One stripe of a segmented bar (a health or armour stripe).
class StripeItemView : public View {
    FOX_CLASS(StripeItemView, "StripeItemView", View)
};

}  // namespace fox::core
