/*
 * Moves a node along a lifted path over several frames, and sets a node's world scale through its
 * local one.
 */
#include "core/helpers/TransformExtensions.h"

#include <cmath>

#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace fox::core {

using engine::Vector3;

engine::Coroutine TransformExtensions::MoveTimed(engine::Transform* node, float time,
                                                 std::function<Vector3()> getPosition, float maxHeight,
                                                 std::function<float(float)> heightFunction,
                                                 std::function<void()> callback) {
    engine::Ref<engine::Transform> target(node);
    if (!heightFunction) heightFunction = [](float t) { return std::sin(t * 3.1415927f); };
    const Vector3 start = target ? target->position() : Vector3(0, 0, 0);
    float elapsed = 0;
    while (elapsed < time) {
        co_await nullptr;
        // The node can be destroyed while the routine is suspended, so it is tested after every
        // resume; the callback is then skipped.
        if (!target) co_return;
        elapsed += engine::Time::deltaTime();
        // The last step can pass 1: 0.98 s plus a 0.04 s frame of a 1 s move gives 1.02, and
        // heightFunction receives that value.
        const float t = elapsed / time;
        const float h = std::fabs(maxHeight) < 0.01f ? 0.0f : heightFunction(t) * maxHeight;
        target->set_position(Vector3::Lerp(start, getPosition(), t) + Vector3::up * h);
    }
    if (callback) callback();
}

void TransformExtensions::SetGlobalScale(engine::Transform* node, const Vector3& globalScale) {
    if (!node) return;
    // With a local scale of one, lossyScale is the parents' share alone: parents at 2 and a wanted
    // 3 give 1.5.
    node->set_localScale({1, 1, 1});
    const Vector3 s = node->lossyScale();
    node->set_localScale({globalScale.x / s.x, globalScale.y / s.y, globalScale.z / s.z});
}

}  // namespace fox::core
