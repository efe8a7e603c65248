/*
 * Builds move and rotate tweens on top of a plain 0-to-1 float tween whose setter blends between a
 * start pose and the target pose. The start pose is read inside the setter, not when the tween is
 * made, so a delay or an earlier tween can still move the transform first.
 */
#include "engine/tween/TransformTweens.h"

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenRunner.h"

namespace fox::engine {

std::shared_ptr<Tween> TransformTweens::LocalMove(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    std::optional<Vector3> from;
    auto tween = Tweens::Float(0.0f, 1.0f, duration, [t, to, from](float k) mutable {
        // Captured once and then kept in the lambda, so a Restart or a further loop begins from
        // this same position.
        if (!from) from = t->localPosition();
        t->set_localPosition(Vector3::LerpUnclamped(*from, to, k));
    });
    // The lambda holds a raw pointer; the link makes the tween stop calling it once the transform
    // is destroyed.
    tween->SetLink(&target);
    return tween;
}

std::shared_ptr<Tween> TransformTweens::LocalRotate(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    const Quaternion end = Quaternion::Euler(to);
    std::optional<Quaternion> from;
    auto tween = Tweens::Float(0.0f, 1.0f, duration, [t, end, from](float k) mutable {
        // Killing with completion before the first step also passes here, with k = 1, and still
        // lands on the end rotation.
        if (!from) from = t->localRotation();
        // The slerp takes the shorter arc; the last step lands on the end exactly.
        t->set_localRotation(k >= 1.0f ? end : Quaternion::SlerpUnclamped(*from, end, k));
    });
    tween->SetLink(&target);
    return tween;
}

}  // namespace fox::engine
