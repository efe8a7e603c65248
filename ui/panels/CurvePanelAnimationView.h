#pragma once

#include "core/ui/PanelAnimationView.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::ui {

// Moves a position linearly over `_TransitioTime` unscaled seconds for a full 0 to 1 move and fades by
// the curve at that position. A request for the current target changes nothing.
class CurvePanelAnimationView : public core::PanelAnimationView {
    FOX_CLASS(CurvePanelAnimationView, "UI.CurvePanelAnimationView", core::PanelAnimationView)
public:
    static constexpr float Epsylon = 0.001f;

    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    float BlockRaycastThreshold = 0.5f;
    float _TransitioTime = 0.5f;
    engine::AnimationCurve _Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    void SetState(float state) override;
    void SnapToTarget();
    float CurrentFraction() const { return _CurrentFraction; }
    float CurvePosition() const { return _CurvePosition; }

    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_CanvasGroup); }

protected:
    virtual engine::Coroutine UpdateFractionTask();

private:
    void Restart();
    void Apply();
    void Finish();

    float _CurvePosition = 0.0f;
    long long lastframe = -1;
    engine::CoroutineHandle _AnimationRoutine;
    // No request asks for this, so the first one always counts as a change.
    float _TargetFraction = -228.0f;
    float _CurrentFraction = 0.0f;
};

}  // namespace fox::ui
