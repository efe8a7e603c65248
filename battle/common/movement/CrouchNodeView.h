#pragma once

#include "core/ui/View.h"

namespace fox::battle::movement {

// The node that carries the first-person camera and hands; crouching lowers it.
class CrouchNodeView final : public core::View {
    FOX_CLASS(CrouchNodeView, "GamePlay.Movement.CrouchNodeView", core::View)
};

}  // namespace fox::battle::movement
