/*
 * Hands a starting physics contact on to the view's subscribers after drawing its normals.
 */
#include "core/battle-helpers/CollisionCheckView.h"

#include "engine/log/Debug.h"

namespace fox::core {

// Drops every subscriber too, so a listener that is still interested must add itself again
// afterwards.
void CollisionCheckView::Clear() {
    EnterCollision.Clear();
    ExitCollision.Clear();
    EnterCollision.Add([](const engine::Collision&) {});
    ExitCollision.Add([](const engine::Collision&) {});
}

void CollisionCheckView::OnCollisionEnter(const engine::Collision& collision) {
    for (const engine::ContactPoint& contact : collision.contacts)
        engine::Debug::DrawRay(contact.point, contact.normal, engine::Color::white, 0.5f);
    EnterCollision.Invoke(collision);
}

}  // namespace fox::core

FOX_TYPE(fox::core::CollisionCheckView)
