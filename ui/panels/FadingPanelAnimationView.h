#pragma once

#include <algorithm>

#include "core/ui/PanelAnimationView.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::ui {

// A panel animation view that fades its canvas group by a fraction moved on a coroutine, which each
// kind steps its own way. A request switches the object on first when the view may; the end lands on
// the target exactly, raises the finish event and, after a hide, switches the object off when it may.
// Alpha is the fraction clamped to 0..1; ray casts are blocked above `BlockRaycastThreshold`.
class FadingPanelAnimationView : public core::PanelAnimationView {
    FOX_CLASS(FadingPanelAnimationView, "UI.FadingPanelAnimationView", core::PanelAnimationView)
public:
    static constexpr float Epsylon = 0.001f;

    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    float BlockRaycastThreshold = 0.5f;

    // Finishes the animation at once.
    void SnapToTarget();
    float CurrentFraction() const { return currentFraction_; }

    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_CanvasGroup); }

protected:
    explicit FadingPanelAnimationView(float target = 0.0f) : _TargetFraction(target) {}

    // Steps the fraction once a frame until the target is reached, then calls Finish.
    virtual engine::Coroutine UpdateFractionTask() = 0;

    // A fresh animation towards _TargetFraction; inactive through a parent, none runs and the old
    // fraction stays.
    void Restart();
    void Apply();
    void Finish();

    static float MoveTowards(float current, float target, float step) {
        return current < target ? std::min(target, current + step) : std::max(target, current - step);
    }

    float _TargetFraction;
    float currentFraction_ = 0.0f;
    engine::CoroutineHandle _AnimationRoutine;
};

}  // namespace fox::ui
