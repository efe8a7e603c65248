#pragma once

#include <cstdint>
#include <limits>

#include "engine/math/Vector2.h"

namespace fox::engine {

class Collider2D;

// The nearest hit of a 2D query; `collider` is null when nothing was hit. `fraction` is how far along
// the cast's length the hit lies (0 to 1; 0 for a cast of unbounded length).
struct RaycastHit2D {
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
    float distance = 0;
    float fraction = 0;
    Collider2D* collider = nullptr;

    explicit operator bool() const { return collider != nullptr; }
};

// Queries against the current engine's 2D colliders (enabled, on active objects, on a layer of the
// mask, triggers included). A ray that starts inside a shape hits it at once (distance 0, normal
// against the ray); a non-finite or zero-length direction hits nothing.
class Physics2D {
public:
    static constexpr std::int32_t DefaultRaycastLayers = -1;

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                std::int32_t layerMask = DefaultRaycastLayers);
};

}  // namespace fox::engine
