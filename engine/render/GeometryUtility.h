#pragma once

#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace fox::engine {

class Camera;

// View-frustum planes and box tests. The planes come in the engine's order (left, right, bottom,
// top, near, far) with normals pointing into the frustum. Writing into a caller's array lets hot
// paths reuse one buffer.
class GeometryUtility {
public:
    static void CalculateFrustumPlanes(const Camera& camera, std::span<Plane, 6> planes);
    // From a world-to-clip matrix (projection × world-to-camera).
    static void CalculateFrustumPlanes(const Matrix4x4& worldToProjection, std::span<Plane, 6> planes);
    // True when the box is inside the planes or crosses one of them.
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace fox::engine
