#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace fox::engine {

class Transform;

// Tweens of a transform's local pose on the current engine, linked to the transform. Each starts
// from the pose the transform has at its first step, as the tweening library's do.
class TransformTweens {
public:
    static std::shared_ptr<Tween> LocalMove(Transform& target, Vector3 to, float duration);
    // To the local rotation of the Euler angles `to`, by the shortest way.
    static std::shared_ptr<Tween> LocalRotate(Transform& target, Vector3 to, float duration);
};

}  // namespace fox::engine
