#pragma once

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace fox::rendering::camerarig {

// Rolls the camera while strafing: the roll builds up with the sideways input, faster just after
// a change of direction, and eases back once the input stops.
class CameraSwaying {
public:
    float swayAmount = 0;
    float swaySpeed = 0;
    float returnSpeed = 0;
    float changeDirectionMultiplier = 0;
    engine::AnimationCurve swayCurve;

    void Init(engine::Transform* cameraTransform) { m_camTransform = cameraTransform; }
    // One frame of the walk: `input` its movement vector, `rawXInput` the raw sideways axis.
    void SwayPlayer(engine::Vector3 input, float rawXInput);

    float ScrollSpeed() const { return _scrollSpeed; }
    bool DifferentDirection() const { return m_diffrentDirection; }

private:
    engine::Ref<engine::Transform> m_camTransform;
    float _scrollSpeed = 0;
    float m_xAmountThisFrame = 0;
    float m_xAmountPreviousFrame = 0;
    bool m_diffrentDirection = false;
};

}  // namespace fox::rendering::camerarig
