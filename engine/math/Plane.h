#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace fox::engine {

// Points p with Dot(normal, p) + distance == 0; the normal is kept normalised.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint) { SetNormalAndPosition(inNormal, inPoint); }
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
        normal = inNormal.normalized();
        distance = -Vector3::Dot(normal, inPoint);
    }
    // Normal from the winding a -> b -> c (clockwise seen from the normal's side, left-handed).
    void Set3Points(Vector3 a, Vector3 b, Vector3 c) {
        normal = Vector3::Cross(b - a, c - a).normalized();
        distance = -Vector3::Dot(normal, a);
    }

    Plane flipped() const { return Plane(-normal, -distance); }
    void Flip() { normal = -normal, distance = -distance; }
    // Moves the plane by translation (its points p become p + translation).
    void Translate(Vector3 translation) { distance -= Vector3::Dot(normal, translation); }
    static Plane Translate(Plane plane, Vector3 translation) {
        plane.Translate(translation);
        return plane;
    }

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // True on the side the normal points to.
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const {
        float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    // enter is the distance along the ray; false for rays parallel to the plane (enter 0) and for
    // hits behind the origin (enter negative).
    bool Raycast(const Ray& ray, float& enter) const;

    std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& os, const Plane& p);
};

}  // namespace fox::engine
