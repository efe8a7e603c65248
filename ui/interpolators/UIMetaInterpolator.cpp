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
    const std::vector<engine::Ref<UIInterpolator>> members = _Interpolators;
    for (const auto& member : members) {
        if (member) member->SetFraction(processed);
    }
}

float UICurveMetaInterpolator::ProcessFraction(float fraction) {
    return engine::Mathf::Clamp01(_Curve.Evaluate(fraction));
}

}  // namespace fox::ui
