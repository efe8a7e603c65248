#pragma once

#include <vector>

#include "ui/interpolators/InterpolatorFanOut.h"
#include "ui/interpolators/UIInterpolator.h"

namespace fox::ui {

// Fans one fraction out to its members, each of which applies its own remap, pass-on and inversion.
class UIInterpolatorGroup : public UIInterpolator {
    FOX_CLASS(UIInterpolatorGroup, "UIInterpolatorGroup", UIInterpolator)
public:
    std::vector<engine::Ref<UIInterpolator>> Interpolators;
    bool _GatherInterpolators = false;

    // The interpolators of this object and below (inactive ones included) after the listed ones,
    // without repeats, empty entries or the group itself.
    void GatherInterpolators();

protected:
    void OnSetInterpolationFraction(float fraction) override;

private:
    detail::InterpolatorFanOut fanOut_;
};

}  // namespace fox::ui
