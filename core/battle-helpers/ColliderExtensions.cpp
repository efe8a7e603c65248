/*
 * Fits a box collider to the merged bounds of the renderers at and below its object.
 */
#include "core/battle-helpers/ColliderExtensions.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::core {

void ColliderExtensions::FitColliderToChildren(engine::BoxCollider& collider) {
    const auto parts = collider.gameObject()->GetComponentsInChildren<engine::Renderer>(true);
    if (parts.empty()) {
        collider.set_center(engine::Vector3(0, 0, 0));
        collider.set_size(engine::Vector3(0, 0, 0));
        return;
    }
    // Starting from the first renderer's bounds, not an empty box, keeps the world origin from
    // being pulled into the result.
    engine::Bounds bounds = parts.front()->bounds();
    for (std::size_t i = 1; i < parts.size(); ++i) bounds.Encapsulate(parts[i]->bounds());
    // Bounds centred at x = 5 on an object at x = 3 give a centre of 2.
    collider.set_center(bounds.center - collider.transform()->position());
    collider.set_size(bounds.size());
}

}  // namespace fox::core
