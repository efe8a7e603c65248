/*
 * Handles the fractions that need more than a direct write: record, remap, look up targets on
 * first use, pass on, apply.
 */
#include "ui/interpolators/UIInterpolator.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void UIInterpolator::Initialize(bool force) {
    if (_Initialized && !force) return;
    _Initialized = true;
    _RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    OnInitialize();
}

void UIInterpolator::SetFractionSlow(float fraction) {
    _Fraction = fraction;
    if (_Remap) fraction = _RemapCurve.Evaluate(fraction);
    if (!_Initialized) Initialize(false);
    if (_PassOn && _PassTarget) _PassTarget->SetFraction(fraction);
    // Inversion stays local: 0.25 reaches the pass target as 0.25 but this property as 0.75.
    OnSetInterpolationFraction(_Inverted ? 1.0f - fraction : fraction);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIInterpolator)
