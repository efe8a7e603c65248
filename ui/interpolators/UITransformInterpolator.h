/*
 * Declares a rect transform interpolator with one switch per property; it needs both key frames,
 * while the target falls back to its own rect transform.
 */
#pragma once

#include <memory>

#include "ui/interpolators/UIInterpolator.h"

namespace fox::ui {

// Blends a rect transform between two key-frame rect transforms, property by property.
class UITransformInterpolator : public UIInterpolator {
    FOX_CLASS(UITransformInterpolator, "UITransformInterpolator", UIInterpolator)
public:
    struct TransformInterpolationSettings {
        // The pivot alone is on by default; a property that is off is not written.
        bool InterpolatePivot = true;
        bool InterpolateOffsetMax = false;
        bool InterpolateOffsetMin = false;
        bool InterpolateAnchorsMax = false;
        bool InterpolateAnchorsMin = false;
        bool InterpolatePosition = false;
        bool InterpolateLocalScale = false;
    };

    // A null here stops the whole blend.
    std::shared_ptr<TransformInterpolationSettings> Settings =
        std::make_shared<TransformInterpolationSettings>();
    engine::Ref<engine::RectTransform> TargetOverride;
    engine::Ref<engine::RectTransform> StartState;
    engine::Ref<engine::RectTransform> FinishState;

protected:
    void OnSetInterpolationFraction(float f) override;
};

}  // namespace fox::ui
