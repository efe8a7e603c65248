#pragma once

#include <functional>

#include <cstddef>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "ui/interpolators/UIInterpolatorGroup.h"

namespace fox::ui {

namespace detail {
class DriverRunner;
}

// Moves the fraction of the group on its own object towards a target, once per frame, and runs the
// target's callback when it gets there. Every target change restarts its routine; a disabled driver
// stays where it was until its next target or snap. The running drivers of an engine are stepped
// together from one list after the frame's routines, not each by a routine of its own.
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
    bool IsRunning() const { return run_.runner != nullptr; }

    ~UIInterpolatorDriver() override;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual float Epsylon() const { return 0.001f; }
    virtual bool CheckTransitionComplete();
    virtual void OnInitialize();
    virtual void ApplyFraction();
    virtual float GetNextFraction() = 0;
    virtual void ProcessSnap() {}

    engine::Ref<UIInterpolatorGroup> Interpolator;
    // Starts at 1: a first target given with a callback and no reset must still move.
    float _AnimationTimeScale = 1.0f;

private:
    friend class detail::DriverRunner;
    void WakeUp();
    void StopTask();
    // One frame of the move, from the frame after the start on: the last one snaps to the target.
    void StepFraction();

    // While running: the engine's list it is in, its place there and the frame it started in. A copy
    // of the driver is not running.
    struct RunLink {
        detail::DriverRunner* runner = nullptr;
        std::size_t slot = 0;
        int startFrame = 0;
        RunLink() = default;
        RunLink(const RunLink&) {}
        RunLink& operator=(const RunLink&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    };
    RunLink run_;
    bool _Initialized = false;
    std::function<void()> _Callback;
};

}  // namespace fox::ui
