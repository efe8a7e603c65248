#pragma once

#include "core/ui/View.h"

namespace fox::battle::weapons {

// Marks the object a unit's shots start from; its axes aim them. A unit without one shoots from
// its camera host.
class RaycastRootView final : public core::View {
    FOX_CLASS(RaycastRootView, "GamePlay.Shooting.RaycastRootView", core::View)
};

}  // namespace fox::battle::weapons
