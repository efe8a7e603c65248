/*
 * Moves one animator float toward its target with a damped spring, reading the present value back
 * from the animator at each step. The spring's speed is kept in vel_ between calls, so a target
 * that changes midway bends the motion without a jolt.
 */
#include "battle/movement/animator/LocalAnimatorSmoother.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/time/Time.h"

namespace fox::battle::movement {

LocalAnimatorSmoother::LocalAnimatorSmoother(engine::Animator* animator,
                                             const matchnet::AnimatorCachedParameters* cachedParameters,
                                             std::string parameterName, std::function<float()> smoothTime)
    : _Animator(animator),
      _PropertyName(engine::Animator::StringToHash(parameterName)),
      _SmoothTime(std::move(smoothTime)),
      _P(std::move(parameterName)),
      hasProperty_(cachedParameters != nullptr && cachedParameters->Has(_PropertyName)) {}

void LocalAnimatorSmoother::SetFloatSmooth(float target) {
    SetFloatSmooth(target, engine::Time::deltaTime());
}

void LocalAnimatorSmoother::SetFloatSmooth(float target, float dt) {
    engine::Animator* animator = _Animator.get();
    // The comparison is with the last value written here, which starts at 0, so a target of 0
    // writes nothing until another target has been followed.
    if (!hasProperty_ || !animator || std::fabs(_PreviousValue - target) < THRESHOLD) return;
    const float current = animator->GetFloat(_PropertyName);
    if (current == target) return;
    // The lower bound keeps the division below finite when the time is zero or no function was
    // given.
    const float smoothTime = std::max(_SmoothTime ? _SmoothTime() : 0.0f, 0.0001f);
    // A critically damped spring, stopped at the target rather than carried past it.
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without calling it. With a smooth time of 0.1 and dt 0.05, x is 1 and k
    // is 0.368; from rest at 0 toward 1, next becomes 0.263 and vel_ 7.37.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float d = current - target;
    const float m = (vel_ + omega * d) * dt;
    vel_ = (vel_ - omega * m) * k;
    float next = target + (d + m) * k;
    // True when the step has reached or passed the target from either side. Clearing the speed
    // keeps the next step from swinging out again.
    if ((target - current > 0) == (next > target)) {
        next = target;
        vel_ = 0;
    }
    animator->SetFloat(_PropertyName, next);
    _PreviousValue = next;
}

}  // namespace fox::battle::movement
