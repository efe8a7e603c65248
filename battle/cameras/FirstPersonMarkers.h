#pragma once

#include "core/ui/View.h"

namespace fox::battle::cameras {

// The pivots of the first-person hands for pitch and yaw.
class FPSHandsViewXRotation final : public core::View {
    FOX_CLASS(FPSHandsViewXRotation, "FPSHandsViewXRotation", core::View)
};

class FPSHandsViewYRotation final : public core::View {
    FOX_CLASS(FPSHandsViewYRotation, "FPSHandsViewYRotation", core::View)
};

// The point a weapon aims at.
class WeaponTargetMonoData final : public core::View {
    FOX_CLASS(WeaponTargetMonoData, "WeaponTargetMonoData", core::View)
};

}  // namespace fox::battle::cameras
