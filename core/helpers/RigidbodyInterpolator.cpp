/*
 * Keeps the velocities of two successive physics steps and blends them each frame by the time
 * since the latest step.
 */
#include "core/helpers/RigidbodyInterpolator.h"

#include "engine/time/Time.h"

namespace fox::core {

void RigidbodyInterpolator::FixedUpdate() {
    // Once the body is gone, both samples settle on its last velocity.
    _PreviousVelocity = _CurrentVelocity;
    if (_Rigidbody) _CurrentVelocity = _Rigidbody->velocity();
}

void RigidbodyInterpolator::Update() {
    using engine::Time;
    const float t = (Time::unscaledTime() - Time::fixedUnscaledTime()) / Time::fixedUnscaledDeltaTime();
    InterpolatedVelocity = engine::Vector3::Lerp(_PreviousVelocity, _CurrentVelocity, t);
}

}  // namespace fox::core
