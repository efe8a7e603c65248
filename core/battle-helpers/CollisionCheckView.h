#pragma once

#include "core/ui/View.h"
#include "engine/physics/PhysicsTypes.h"
#include "runtime/Event.h"

namespace fox::core {

// Republishes the start and end of its object's physics contacts (footstep sounds and grenade
// impacts listen), showing each starting contact's normal to development views for half a second.
// Both events start with a handler that does nothing.
class CollisionCheckView final : public View, public engine::IPhysicsMessages {
    FOX_CLASS(CollisionCheckView, "CollisionCheckView", View)
public:
    CollisionCheckView() { Clear(); }
    CollisionCheckView(const CollisionCheckView& other) : View(other) { Clear(); }

    rt::Event<const engine::Collision&> EnterCollision;
    rt::Event<const engine::Collision&> ExitCollision;

    // Both events back to the handler that does nothing.
    void Clear();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override { ExitCollision.Invoke(collision); }
};

}  // namespace fox::core
