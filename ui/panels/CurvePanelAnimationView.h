#pragma once

#include "engine/math/AnimationCurve.h"
#include "ui/panels/FadingPanelAnimationView.h"

namespace fox::ui {

// Moves a position linearly over `_TransitioTime` unscaled seconds for a full 0 to 1 move and fades by
// the curve at that position. A request for the current target changes nothing.
class CurvePanelAnimationView : public FadingPanelAnimationView {
    FOX_CLASS(CurvePanelAnimationView, "UI.CurvePanelAnimationView", FadingPanelAnimationView)
public:
    // No request asks for the first target, so the first one always counts as a change.
    CurvePanelAnimationView() : FadingPanelAnimationView(-228.0f) {}

    float _TransitioTime = 0.5f;
    engine::AnimationCurve _Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    void SetState(float state) override;
    float CurvePosition() const { return _CurvePosition; }

protected:
    engine::Coroutine UpdateFractionTask() override;

private:
    float _CurvePosition = 0.0f;
    long long lastframe = -1;
};

}  // namespace fox::ui
