#pragma once

namespace fox::engine {
class BoxCollider;
}

namespace fox::core {

struct ColliderExtensions {
    // The box around everything drawn on the collider's object and below it, in the object's
    // position but not its rotation or scale; a zero box when nothing is drawn there.
    static void FitColliderToChildren(engine::BoxCollider& collider);
};

}  // namespace fox::core
