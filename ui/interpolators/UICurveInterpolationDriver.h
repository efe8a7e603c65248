#pragma once

#include <cstdint>

#include "engine/math/AnimationCurve.h"
#include "ui/interpolators/UIInterpolatorDriver.h"

namespace fox::ui {

// Advances a position linearly, a whole 0 -> 1 run in the transition time (frames count at most
// 1/30 s), and shapes the output with a curve.
class UICurveInterpolationDriver : public UIInterpolatorDriver {
    FOX_CLASS(UICurveInterpolationDriver, "UICurveInterpolationDriver", UIInterpolatorDriver)
public:
    static constexpr float kMaxStep = 1.0f / 30.0f;

    float _TransitioTime = 0.5f;
    engine::AnimationCurve _Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    float TransitionTime() const { return _TransitioTime; }
    float CurvePosition() const { return _CurvePosition; }

protected:
    float GetNextFraction() override;
    void ProcessSnap() override { _CurvePosition = _TargetFraction; }
    bool CheckTransitionComplete() override;

private:
    float _CurvePosition = 0.0f;
    std::int64_t lastframe = -1;
};

}  // namespace fox::ui
