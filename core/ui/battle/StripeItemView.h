#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// One stripe of a segmented bar.
class StripeItemView : public engine::MonoBehaviour {
    FOX_CLASS(StripeItemView, "StripeItemView", engine::MonoBehaviour)
};

}  // namespace fox::core
