/*
 * Blends a layout element's preferred height and width, taking each end from a fixed number or
 * from the current size of a referenced rectangle. The target is settled at initialisation, while
 * the sizes are read again for each fraction.
 */
#include "ui/interpolators/UILayoutElementInterpolator.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace fox::ui {

float UILayoutElementInterpolator::LayoutElementState::RelevantHeight() const {
    if (!ReferenceTransform) return PreferredHeight;
    // The flag alone picks the source: set without a rectangle, it gives 0 and not the preferred
    // height.
    return ReferencedTransform ? ReferencedTransform->rect().height : 0.0f;
}

float UILayoutElementInterpolator::LayoutElementState::RelevantWidth() const {
    if (!ReferenceTransform) return PreferredWidth;
    return ReferencedTransform ? ReferencedTransform->rect().width : 0.0f;
}

void UILayoutElementInterpolator::OnInitialize() {
    _Target = TargetOverride ? TargetOverride
                             : engine::Ref<engine::LayoutElement>(GetComponent<engine::LayoutElement>());
}

void UILayoutElementInterpolator::OnSetInterpolationFraction(float f) {
    if (!Settings || !StartState || !FinishState || !_Target) return;
    // An axis that is switched off keeps its present value. From 40 to 100, a fraction of 0.25
    // sets 55.
    if (Settings->InterpolatePreferredHeight) {
        _Target->set_preferredHeight(
            engine::Mathf::Lerp(StartState->RelevantHeight(), FinishState->RelevantHeight(), f));
    }
    if (Settings->InterpolatePreferredWidth) {
        _Target->set_preferredWidth(
            engine::Mathf::Lerp(StartState->RelevantWidth(), FinishState->RelevantWidth(), f));
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UILayoutElementInterpolator)
