#include "core/battle-helpers/CollisionCheckView.h"

namespace fox::core {

void CollisionCheckView::Clear() {
    EnterCollision.Clear();
    ExitCollision.Clear();
    EnterCollision.Add([](const engine::Collision&) {});
    ExitCollision.Add([](const engine::Collision&) {});
}

}  // namespace fox::core

FOX_TYPE(fox::core::CollisionCheckView)
