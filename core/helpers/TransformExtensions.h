#pragma once

#include <functional>

#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::core {

struct TransformExtensions {
    // A routine (start it on a host) that carries `node` from where it is to getPosition() over
    // `time` seconds of game time, lifted by heightFunction(t) * maxHeight along the world up axis
    // (sin(t * pi) when no function is given; no lift when |maxHeight| < 0.01). The target is read
    // every frame. Then `callback`, at once when time <= 0. Ends early if the node is destroyed.
    static engine::Coroutine MoveTimed(engine::Transform* node, float time,
                                       std::function<engine::Vector3()> getPosition, float maxHeight,
                                       std::function<float(float)> heightFunction = {},
                                       std::function<void()> callback = {});

    // The local scale that gives `globalScale` in the world under the node's parents.
    static void SetGlobalScale(engine::Transform* node, const engine::Vector3& globalScale);

    // Destroys the object's T at once, if it has one.
    template <class T>
    static void DestroyComponent(engine::Transform* node) {
        if (!node) return;
        if (T* c = node->gameObject()->GetComponent<T>()) engine::Object::DestroyImmediate(c);
    }
};

}  // namespace fox::core
