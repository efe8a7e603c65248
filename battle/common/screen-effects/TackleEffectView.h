#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "ui/interpolators/UIInterpolatorGroup.h"

namespace fox::battle {

// The tackle's screen-space effect on the damage panel, played through its interpolator group.
class TackleEffectView final : public core::View {
    FOX_CLASS(TackleEffectView, "TackleEffectView", core::View)
public:
    engine::Ref<ui::UIInterpolatorGroup> interpolatorGroup_;

    ui::UIInterpolatorGroup* InterpolatorGroup() const { return interpolatorGroup_.get(); }

    // The group on the same object when none is set.
    void OnValidate() override {
        core::View::OnValidate();
        if (!interpolatorGroup_)
            interpolatorGroup_ =
                engine::Ref<ui::UIInterpolatorGroup>(GetComponent<ui::UIInterpolatorGroup>());
    }
};

}  // namespace fox::battle
