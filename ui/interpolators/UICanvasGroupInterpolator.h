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
    void OnInitialize() override;
    void OnSetInterpolationFraction(float f) override;

private:
    engine::Ref<engine::CanvasGroup> _CanvasGroup;
};

}  // namespace fox::ui
