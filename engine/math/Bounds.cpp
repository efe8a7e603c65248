/*
 * Answers containment, overlap, ray and nearest-point questions about an axis-aligned box, working
 * from corners derived from the centre and half size on each call. The ray test narrows a range of
 * distances axis by axis and gives up once that range is empty or wholly behind the origin.
 */
#include "engine/math/Bounds.h"

#include <ostream>
#include <utility>

namespace fox::engine {

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& b) const {
    Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
    return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test.
    Vector3 o = ray.origin(), d = ray.direction(), lo = min(), hi = max();
    float t_min = Mathf::NegativeInfinity, t_max = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise the axis sets no limit.
        if (Mathf::Abs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float inv = 1.0f / d[axis];
        float t0 = (lo[axis] - o[axis]) * inv, t1 = (hi[axis] - o[axis]) * inv;
        // A ray heading in the negative direction meets the upper face first.
        if (t0 > t1) std::swap(t0, t1);
        // For a box from -1 to 1, a ray along +x from x = -5 gives 4 and 6, so it enters at 4.
        // From the centre it gives -1 and 1, so the distance is -1.
        t_min = Mathf::Max(t_min, t0);
        t_max = Mathf::Min(t_max, t1);
        if (t_min > t_max || t_max < 0.0f) {
            distance = 0.0f;
            return false;
        }
    }
    // Still infinite when every axis was skipped, as with a zero direction inside the box.
    distance = t_min == Mathf::NegativeInfinity ? 0.0f : t_min;
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
            Mathf::Clamp(point.z, lo.z, hi.z)};
}

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    return os << b.ToString();
}

}  // namespace fox::engine
