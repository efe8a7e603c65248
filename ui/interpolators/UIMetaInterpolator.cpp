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
    const float processed = ProcessFraction(fraction);
    for (std::size_t i = 0; i < _Interpolators.size(); ++i) {
        UIInterpolator* member = _Interpolators[i].get();
        if (member) member->SetFraction(processed);
    }
}

float UICurveMetaInterpolator::ProcessFraction(float fraction) {
    return engine::Mathf::Clamp01(_Curve.Evaluate(fraction));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UICurveMetaInterpolator)
FOX_TYPE(fox::ui::UIMetaInterpolator)
