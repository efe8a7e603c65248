#pragma once

#include <vector>

#include "ui/interpolators/InterpolatorFanOut.h"
#include "ui/interpolators/UIInterpolator.h"

namespace fox::ui {

// Processes the fraction once, then hands the result to every member.
class UIMetaInterpolator : public UIInterpolator {
    FOX_CLASS(UIMetaInterpolator, "UIMetaInterpolator", UIInterpolator)
public:
    std::vector<engine::Ref<UIInterpolator>> _Interpolators;
    bool _GatherInterpolators = false;

    // As the group's, but only active components are collected.
    void GatherInterpolators();

protected:
    // The fraction clamped to 0..1.
    virtual float ProcessFraction(float fraction);
    void OnSetInterpolationFraction(float fraction) override;

private:
    detail::InterpolatorFanOut fanOut_;
};

// A meta-interpolator that shapes the fraction with a curve.
class UICurveMetaInterpolator : public UIMetaInterpolator {
    FOX_CLASS(UICurveMetaInterpolator, "UICurveMetaInterpolator", UIMetaInterpolator)
public:
    engine::AnimationCurve _Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

protected:
    float ProcessFraction(float fraction) override;
};

}  // namespace fox::ui
