/*
 * Extracts six inward-facing frustum planes from a world-to-clip matrix and rejects boxes that lie
 * wholly behind one of them.
 */
#include "engine/render/GeometryUtility.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace fox::engine {

void GeometryUtility::CalculateFrustumPlanes(const Camera& camera, std::span<Plane, 6> planes) {
    CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix(), planes);
}

void GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m, std::span<Plane, 6> planes) {
    // Rows of the clip transform: a point is inside when -w <= x, y, z <= w.
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // x >= -w becomes (r3 + r0)·p >= 0 and x <= w becomes (r3 - r0)·p >= 0, so inside is positive.
    const Vector4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        Vector3 n(raw[i].x, raw[i].y, raw[i].z);
        float len = n.magnitude();
        Plane p;
        if (len > 0.0f) {
            p.normal = n / len;
            // Scaled by the same length as the normal, so distances compare with reach in world
            // units.
            p.distance = raw[i].w / len;
        }
        planes[static_cast<size_t>(i)] = p;
    }
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // Distance of the box's farthest corner along the normal.
        const float reach = bounds.extents.x * std::fabs(p.normal.x) +
                            bounds.extents.y * std::fabs(p.normal.y) +
                            bounds.extents.z * std::fabs(p.normal.z);
        // With extents (1, 1, 1) and normal (1, 0, 0) reach is 1: a centre 0.5 behind passes, 2
        // behind fails.
        if (p.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace fox::engine
