#pragma once

#include "engine/ui/CanvasGroup.h"
#include "ui/interpolators/UIInterpolator.h"

namespace fox::ui {

// Blends a canvas group's alpha; optionally switches its object off at zero and its ray-cast
// blocking at a threshold.
class UICanvasGroupInterpolator : public UIInterpolator {
    FOX_CLASS(UICanvasGroupInterpolator, "UICanvasGroupInterpolator", UIInterpolator)
public:
    engine::Ref<engine::CanvasGroup> TargetOverride;
    float StartAlpha = 0.0f;
    float FinishAlpha = 1.0f;
    bool DisableOnZero = true;
    bool ModifyBlockRaycasts = false;
    float BlockRaycastThreshold = 0.5f;

protected:
    // Live or empty when set: a group's fan-out applies it unchecked while no handle went null.
    void OnInitialize() override;
    void OnSetInterpolationFraction(float f) override { Blend(f, true); }

private:
    friend class detail::InterpolatorFanOut;
    bool TargetLive() const { return _CanvasGroup.raw() == _CanvasGroup.get(); }
    // True when it switched the group's object (whose messages run outside code).
    bool Blend(float f, bool checked);

    engine::Ref<engine::CanvasGroup> _CanvasGroup;
};

}  // namespace fox::ui
