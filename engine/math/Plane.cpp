/*
 * Solves the ray-plane intersection and formats the plane as text.
 */
#include "engine/math/Plane.h"

#include <cstdio>
#include <ostream>

namespace fox::engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction(), normal);
    // Solves Dot(normal, origin + t * direction) + distance = 0 for t. With normal (0,1,0),
    // distance 0, origin (0,5,0) and direction (0,-1,0), ndot is -5, vdot -1 and enter 5.
    float ndot = -Vector3::Dot(ray.origin(), normal) - distance;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    // An origin lying on the plane gives enter 0 and counts as a miss.
    return enter > 0.0f;
}

std::string Plane::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(normal:(%.1f, %.1f, %.1f), distance:%.1f)",
                  static_cast<double>(normal.x), static_cast<double>(normal.y), static_cast<double>(normal.z),
                  static_cast<double>(distance));
    return buf;
}

std::ostream& operator<<(std::ostream& os, const Plane& p) {
    return os << p.ToString();
}

}  // namespace fox::engine
