/*
 * Finds the nearest place where a 2D ray meets a collider's outline, treating each usable collider
 * as a closed path and testing it edge by edge. An origin inside an outline is a hit at distance
 * 0; otherwise every edge crossing lowers a running nearest distance that later edges and
 * colliders must beat. Cross2D solves the crossings and PathContains answers the inside test.
 * Unusable input gives the empty result.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace fox::engine {

namespace {

float Cross2D(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Even-odd rule, so a concave outline counts its inside only.
bool PathContains(const std::vector<Vector2>& path, Vector2 p) {
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too.
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
        const Vector2 a = path[i], b = path[j];
        // The first test also drops horizontal edges, so the division never has a zero divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::int32_t layerMask) {
    RaycastHit2D best;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (!std::isfinite(length) || length == 0.0f || !std::isfinite(origin.x) || !std::isfinite(origin.y) ||
        std::isnan(distance) || distance < 0.0f)
        return best;
    const Vector2 d(direction.x / length, direction.y / length);
    float nearest = distance;
    for (Collider2D* collider : Object::FindObjectsOfType<Collider2D>()) {
        const GameObject* go = collider->gameObject();
        if (!collider->enabled() || !go || (layerMask & (1 << go->layer())) == 0) continue;
        const std::vector<Vector2> path = collider->WorldPath();
        if (path.size() < 3) continue;
        if (PathContains(path, origin)) {
            if (best.collider && nearest == 0.0f) continue;  // the first one found holds a tie
            nearest = 0.0f;
            best = {origin, Vector2(-d.x, -d.y), 0.0f, 0.0f, collider};
            continue;
        }
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Vector2 a = path[i], b = path[(i + 1) % path.size()];
            const Vector2 edge(b.x - a.x, b.y - a.y);
            const float denominator = Cross2D(d, edge);
            if (denominator == 0.0f) continue;  // parallel: a grazing ray touches no area
            const Vector2 toA(a.x - origin.x, a.y - origin.y);
            // d has unit length, so t is a distance, while u runs from 0 to 1 along the edge. From
            // (0,0) towards (1,0), the edge (2,-1) to (2,1) gives denominator 2, t = 4 / 2 = 2 and
            // u = 1 / 2.
            const float t = Cross2D(toA, edge) / denominator;
            const float u = Cross2D(toA, d) / denominator;
            if (t < 0.0f || u < 0.0f || u > 1.0f || t > nearest || (best.collider && t == nearest)) continue;
            nearest = t;
            // The edge's normal that faces the ray's origin.
            Vector2 normal(edge.y, -edge.x);
            const float n = std::sqrt(normal.x * normal.x + normal.y * normal.y);
            normal = Vector2(normal.x / n, normal.y / n);
            if (normal.x * d.x + normal.y * d.y > 0.0f) normal = Vector2(-normal.x, -normal.y);
            best = {Vector2(origin.x + d.x * t, origin.y + d.y * t), normal, t,
                    std::isfinite(distance) && distance > 0.0f ? t / distance : 0.0f, collider};
        }
    }
    return best;
}

}  // namespace fox::engine
