#pragma once

#include "core/ui/ViewsContainer.h"

namespace fox::battle::aim {

// The aim button of the right buttons panel: holds its press feedback and its states.
class ButtonAimView final : public core::ViewsContainer {
    FOX_CLASS(ButtonAimView, "ButtonAimView", core::ViewsContainer)
};

}  // namespace fox::battle::aim
