#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "ui/interpolators/UIInterpolator.h"

namespace fox::ui {

// Blends its own local scale.
class UIScaleInterpolator : public UIInterpolator {
    FOX_CLASS(UIScaleInterpolator, "UIScaleInterpolator", UIInterpolator)
public:
    engine::Vector3 StartScale{0, 0, 0};
    engine::Vector3 FinishScale{1, 1, 1};

protected:
    void OnSetInterpolationFraction(float f) override { Blend(f); }

private:
    friend class detail::InterpolatorFanOut;
    void Blend(float f) {
        if (own_.transform == nullptr) own_.transform = transform();
        own_.transform->set_localScale(engine::Vector3::Lerp(StartScale, FinishScale, f));
    }

    // An object keeps its transform for life: kept here, a frame of many members skips a lookup
    // through the object. A copy looks its own up; an assignment keeps its own, so a self-assignment
    // has nothing to guard.
    struct OwnTransform {
        engine::Transform* transform = nullptr;
        OwnTransform() = default;
        OwnTransform(const OwnTransform&) {}
        // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
        OwnTransform& operator=(const OwnTransform&) { return *this; }
    };
    OwnTransform own_;
};

// Blends the pivot of its own rect transform.
class UIPivotInterpolator : public UIInterpolator {
    FOX_CLASS(UIPivotInterpolator, "UIPivotInterpolator", UIInterpolator)
public:
    engine::Vector2 StartPivot{0.5f, 0.5f};
    engine::Vector2 FinishPivot{0.5f, 0.5f};

protected:
    void OnSetInterpolationFraction(float f) override {
        if (RectTransform()) RectTransform()->set_pivot(engine::Vector2::Lerp(StartPivot, FinishPivot, f));
    }
};

}  // namespace fox::ui
