/*
 * Shapes the fraction once through a virtual method and fans the result out to the members, so a
 * subclass replaces the shaping alone.
 */
#include "ui/interpolators/UIMetaInterpolator.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "ui/interpolators/GatherInterpolators.h"

namespace fox::ui {

void UIMetaInterpolator::GatherInterpolators() {
    detail::MergeInterpolators(_Interpolators, GetComponentsInChildren<UIInterpolator>(false), this);
}

float UIMetaInterpolator::ProcessFraction(float fraction) {
    return engine::Mathf::Clamp01(fraction);
}

void UIMetaInterpolator::OnSetInterpolationFraction(float fraction) {
    fanOut_.SetFraction(_Interpolators, ProcessFraction(fraction));
}

float UICurveMetaInterpolator::ProcessFraction(float fraction) {
    // Clamping comes after the curve, so an overshoot to 1.2 reaches the members as 1.
    return engine::Mathf::Clamp01(_Curve.Evaluate(fraction));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UICurveMetaInterpolator)
FOX_TYPE(fox::ui::UIMetaInterpolator)
