#include "ui/interpolators/UIInterpolatorGroup.h"

#include "engine/scene/GameObject.h"
#include "ui/interpolators/GatherInterpolators.h"

namespace fox::ui {

void UIInterpolatorGroup::GatherInterpolators() {
    detail::MergeInterpolators(Interpolators, GetComponentsInChildren<UIInterpolator>(true), this);
}

void UIInterpolatorGroup::OnSetInterpolationFraction(float fraction) {
    // Copied: a member may change the list.
    const std::vector<engine::Ref<UIInterpolator>> members = Interpolators;
    for (const auto& member : members) {
        if (member) member->SetFraction(fraction);
    }
}

}  // namespace fox::ui
