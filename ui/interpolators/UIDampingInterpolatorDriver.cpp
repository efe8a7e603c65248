/*
 * Steps the fraction towards its target by an amount that depends on the distance left.
 */
#include "ui/interpolators/UIDampingInterpolatorDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace fox::ui {

float UIDampingInterpolatorDriver::GetNextFraction() {
    const float d = std::fabs(_TargetFraction - CurrentFraction);
    const bool flip = CurrentFraction < _TargetFraction ? false : _Symmetrical;
    // With _Inverted off, a rise uses d and slows near its target. _Symmetrical makes a fall use 1
    // - d: heading for 0, p is 0.1 at 0.9 and 0.8 at 0.2.
    const float p = flip == _Inverted ? d : 1.0f - d;
    // The Epsylon floor keeps the fraction moving where p is 0, as at the start of such a fall
    // from 1.
    const float delta = std::max(Epsylon(), _AnimationTimeScale * DeltaTime() * Damping * p);
    return engine::Mathf::MoveTowards(CurrentFraction, _TargetFraction, delta);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIDampingInterpolatorDriver)
FOX_TYPE(fox::ui::UIExpeditedInterpolatorDriver)
