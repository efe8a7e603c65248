#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/MonoBehaviour.h"
#include "ui/interpolators/UIInterpolatorGroup.h"

namespace fox::ui {

// Moves the fraction of the group on its own object towards a target, once per frame, and runs the
// target's callback when it gets there. Every target change restarts its routine; a disabled driver
// stays where it was until its next target or snap.
class UIInterpolatorDriver : public engine::MonoBehaviour {
    FOX_CLASS(UIInterpolatorDriver, "UIInterpolatorDriver", engine::MonoBehaviour)
public:
    float _TargetFraction = 0.0f;
    bool UnscaledDeltaTime = true;

    float CurrentFraction = 0.0f;

    // Drops a pending callback and plays at normal speed.
    void SetTargetFraction(float targetFraction);
    // Replaces a pending callback (which is not run); the speed goes back to 1 only with `resetScale`.
    void SetTargetFraction(float targetFraction, std::function<void()> callback, bool resetScale);
    // From the next frame on; 0 freezes the move.
    void SetAnimationSpeed(float speed) { _AnimationTimeScale = speed; }
    void SnapToTarget();

    float TargetFraction() const { return _TargetFraction; }
    // The group's last fraction, or -1 without a group.
    float InterpolatedFraction() const { return Interpolator ? Interpolator->GetFraction() : -1.0f; }
    float DeltaTime() const;
    float AnimationTimeScale() const { return _AnimationTimeScale; }
    UIInterpolatorGroup* Group() const { return Interpolator.get(); }
    bool IsRunning() const { return _CurrentUpdateFractionTask.running(); }

    void Awake() override;
    void OnDisable() override;

protected:
    virtual float Epsylon() const { return 0.001f; }
    virtual engine::Coroutine UpdateFractionTask();
    virtual bool CheckTransitionComplete();
    virtual void OnInitialize();
    virtual void ApplyFraction();
    virtual float GetNextFraction() = 0;
    virtual void ProcessSnap() {}

    engine::Ref<UIInterpolatorGroup> Interpolator;
    // Starts at 1: a first target given with a callback and no reset must still move.
    float _AnimationTimeScale = 1.0f;

private:
    void WakeUp();
    void StopTask();

    engine::CoroutineHandle _CurrentUpdateFractionTask;
    bool _Initialized = false;
    std::function<void()> _Callback;
};

}  // namespace fox::ui
