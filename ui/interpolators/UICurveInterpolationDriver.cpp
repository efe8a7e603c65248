/*
 * Moves a linear position towards the target and returns the curve's value there; completion is
 * judged on the position, not on the shaped output.
 */
#include "ui/interpolators/UICurveInterpolationDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace fox::ui {

float UICurveInterpolationDriver::GetNextFraction() {
    const std::int64_t frame = engine::Time::frameCount();
    // Further calls in the same frame only evaluate the curve again, so the position does not
    // advance twice.
    if (frame != lastframe) {
        lastframe = frame;
        const float step = std::min(DeltaTime(), kMaxStep);
        // At scale 1 and 0.5 s, a capped step moves about 0.067, so a full run takes at least
        // about 15 frames.
        _CurvePosition = engine::Mathf::MoveTowards(_CurvePosition, _TargetFraction,
                                                    _AnimationTimeScale * step / _TransitioTime);
    }
    return _Curve.Evaluate(_CurvePosition);
}

bool UICurveInterpolationDriver::CheckTransitionComplete() {
    return std::fabs(_CurvePosition - _TargetFraction) < Epsylon();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UICurveInterpolationDriver)
