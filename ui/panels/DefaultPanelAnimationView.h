#pragma once

#include "core/ui/PanelAnimationView.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::ui {

// Fades its canvas group towards the target exponentially, at rate `Damping` per second (scaled
// time), never by less than Epsylon a frame.
class DefaultPanelAnimationView : public core::PanelAnimationView {
    FOX_CLASS(DefaultPanelAnimationView, "UI.DefaultPanelAnimationView", core::PanelAnimationView)
public:
    static constexpr float Epsylon = 0.001f;

    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    float BlockRaycastThreshold = 0.5f;
    float Damping = 7.0f;

    void SetState(float state) override;
    // Finishes the animation at once.
    void SnapToTarget();
    float CurrentFraction() const { return _CurrentFraction; }
    float TargetFraction() const { return _TargetFraction; }
    bool IsAnimating() const { return _AnimationRoutine.running(); }

    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_CanvasGroup); }

protected:
    virtual engine::Coroutine UpdateFractionTask();

private:
    void Restart();
    void Apply();
    void Finish();

    float _TargetFraction = 0.0f;
    float _CurrentFraction = 0.0f;
    engine::CoroutineHandle _AnimationRoutine;
};

}  // namespace fox::ui
