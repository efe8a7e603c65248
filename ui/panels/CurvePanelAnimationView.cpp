/*
 * Fades the panel by stepping a position towards the target each frame and applying the curve's
 * value there. SetState asks for a move; UpdateFractionTask carries it out and finishes when the
 * position, not the curve's value, is within Epsylon of the target.
 */
#include "ui/panels/CurvePanelAnimationView.h"

#include <cmath>

#include "engine/time/Time.h"

namespace fox::ui {

void CurvePanelAnimationView::SetState(float state) {
    if (state == _TargetFraction) return;
    OnAnimationStart.Invoke();
    _TargetFraction = state;
    Restart();
}

engine::Coroutine CurvePanelAnimationView::UpdateFractionTask() {
    co_await engine::NextFrame{};
    for (;;) {
        if (std::fabs(_CurvePosition - _TargetFraction) < Epsylon) {
            Finish();
            co_return;
        }
        const long long frame = engine::Time::frameCount();
        // lastframe outlives the task, so a restart within the same frame adds no second step.
        if (frame != lastframe) {
            lastframe = frame;
            // With 0.5 seconds set, a frame of 0.02 seconds moves 0.04; without a time, one step
            // covers the whole range.
            const float step =
                _TransitioTime > 0.0f ? engine::Time::unscaledDeltaTime() / _TransitioTime : 1.0f;
            _CurvePosition = MoveTowards(_CurvePosition, _TargetFraction, step);
            currentFraction_ = _Curve.Evaluate(_CurvePosition);
            Apply();
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::CurvePanelAnimationView)
