/*
 * Drives the spacing of a horizontal or vertical layout group, either the override or the one
 * found on the same object at initialisation, between two values.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/interpolators/UIInterpolator.h"

namespace fox::ui {

// Blends a layout group's spacing.
class UILayoutGroupInterpolator : public UIInterpolator {
    FOX_CLASS(UILayoutGroupInterpolator, "UILayoutGroupInterpolator", UIInterpolator)
public:
    struct InterpolatedValue {
        // Off by default: until it is set, the group keeps the spacing it has.
        bool Enabled = false;
        float Start = 0.0f;
        float Finish = 0.0f;
    };

    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> TargetOverride;
    InterpolatedValue _Spacing;

protected:
    void OnInitialize() override {
        _Target = TargetOverride ? TargetOverride
                                 : engine::Ref<engine::HorizontalOrVerticalLayoutGroup>(
                                       GetComponent<engine::HorizontalOrVerticalLayoutGroup>());
    }
    // With a start of 10 and a finish of 30, a fraction of 0.25 sets 15.
    void OnSetInterpolationFraction(float f) override {
        if (_Target && _Spacing.Enabled)
            _Target->set_spacing(engine::Mathf::Lerp(_Spacing.Start, _Spacing.Finish, f));
    }

private:
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> _Target;
};

}  // namespace fox::ui
