/*
 * Keeps a sway value between -1 and 1 that sideways input pushes and idle frames ease to zero,
 * then turns it into camera roll through a curve. Each call compares its raw axis with the
 * previous call's, so it expects one call a frame.
 */
#include "rendering/camera-rig/CameraSwaying.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace fox::rendering::camerarig {

void CameraSwaying::SwayPlayer(engine::Vector3 input, float rawXInput) {
    using engine::Mathf;
    const float previous = m_xAmountPreviousFrame;
    const float dt = engine::Time::deltaTime();
    m_xAmountThisFrame = rawXInput;
    if (rawXInput != 0) {
        float multiplier = 1;
        // Going from 1 straight to -1 sets the flag, which keeps the multiplier on in the
        // following frames of steady input.
        if (previous != rawXInput && previous != 0) {
            m_diffrentDirection = true;
            multiplier = changeDirectionMultiplier;
        } else if (m_diffrentDirection) {
            multiplier = changeDirectionMultiplier;
        }
        _scrollSpeed += multiplier * input.x * swaySpeed * dt;
    } else {
        // One still frame between two directions keeps the boost; the second ends it.
        if (previous == 0) m_diffrentDirection = false;
        _scrollSpeed = Mathf::Lerp(_scrollSpeed, 0, dt * returnSpeed);
    }
    _scrollSpeed = Mathf::Clamp(_scrollSpeed, -1.0f, 1.0f);
    if (engine::Transform* camera = m_camTransform.get()) {
        const float roll = swayCurve.Evaluate(_scrollSpeed) * swayAmount;
        const engine::Vector3 euler = camera->localRotation().eulerAngles();
        // If the curve gives 0.5 at both -0.5 and 0.5, a swayAmount of 2 rolls by 1 and -1
        // degrees.
        camera->set_localRotation(
            engine::Quaternion::Euler(euler.x, euler.y, _scrollSpeed < 0 ? roll : -roll));
    }
    m_xAmountPreviousFrame = m_xAmountThisFrame;
}

}  // namespace fox::rendering::camerarig
