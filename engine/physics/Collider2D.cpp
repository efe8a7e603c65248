/*
 * Turns a collider's outline into world x-y corners: each shape supplies its LocalPath, and
 * WorldPath places the points.
 */
#include "engine/physics/Collider2D.h"

#include "engine/scene/Transform.h"

namespace fox::engine {

std::vector<Vector2> Collider2D::WorldPath() const {
    std::vector<Vector2> path = LocalPath();
    const Transform* t = transform();
    for (Vector2& p : path) {
        const Vector3 world =
            t ? t->TransformPoint(Vector3(p.x + offset_.x, p.y + offset_.y, 0)) : Vector3(p.x, p.y, 0);
        p = Vector2(world.x, world.y);
    }
    return path;
}

std::vector<Vector2> BoxCollider2D::LocalPath() const {
    const float x = size_.x * 0.5f, y = size_.y * 0.5f;
    // Counter-clockwise from the lower left for a positive size: (2, 1) starts at (-1, -0.5) and
    // ends at (-1, 0.5).
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Collider2D)
FOX_TYPE(fox::engine::BoxCollider2D)
FOX_TYPE(fox::engine::PolygonCollider2D)
