/*
 * Collects member interpolators and forwards each fraction to them; gathering merges into the
 * existing list, and the group passes itself in to be left out.
 */
#include "ui/interpolators/UIInterpolatorGroup.h"

#include "engine/scene/GameObject.h"
#include "ui/interpolators/GatherInterpolators.h"

namespace fox::ui {

void UIInterpolatorGroup::GatherInterpolators() {
    detail::MergeInterpolators(Interpolators, GetComponentsInChildren<UIInterpolator>(true), this);
}

void UIInterpolatorGroup::OnSetInterpolationFraction(float fraction) {
    fanOut_.SetFraction(Interpolators, fraction);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIInterpolatorGroup)
