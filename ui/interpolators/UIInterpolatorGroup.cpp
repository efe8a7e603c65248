#include "ui/interpolators/UIInterpolatorGroup.h"

#include "engine/scene/GameObject.h"
#include "ui/interpolators/GatherInterpolators.h"

namespace fox::ui {

void UIInterpolatorGroup::GatherInterpolators() {
    detail::MergeInterpolators(Interpolators, GetComponentsInChildren<UIInterpolator>(true), this);
}

void UIInterpolatorGroup::OnSetInterpolationFraction(float fraction) {
    // By index: a member may change the list, and a frame's fan-out must not allocate.
    for (std::size_t i = 0; i < Interpolators.size(); ++i) {
        UIInterpolator* member = Interpolators[i].get();
        if (member) member->SetFraction(fraction);
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIInterpolatorGroup)
