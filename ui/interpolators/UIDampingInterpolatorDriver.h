#pragma once

#include "ui/interpolators/UIInterpolatorDriver.h"

namespace fox::ui {

// Approaches the target at a speed proportional to the distance left (rate `Damping` per second);
// `_Inverted` makes it slow near the start instead, `_Symmetrical` mirrors the rule for downward moves.
class UIDampingInterpolatorDriver : public UIInterpolatorDriver {
    FOX_CLASS(UIDampingInterpolatorDriver, "UIDampingInterpolatorDriver", UIInterpolatorDriver)
public:
    bool _Symmetrical = false;
    bool _Inverted = false;
    float Damping = 7.0f;

protected:
    float GetNextFraction() override;
};

// A damping driver that, heading to a low target, steps at least the cutoff and snaps once within it.
class UIExpeditedInterpolatorDriver : public UIDampingInterpolatorDriver {
    FOX_CLASS(UIExpeditedInterpolatorDriver, "UIExpeditedInterpolatorDriver", UIDampingInterpolatorDriver)
public:
    float _Cutoff = 0.1f;

protected:
    float Epsylon() const override { return _TargetFraction > 0.5f ? 0.001f : _Cutoff; }
};

}  // namespace fox::ui
