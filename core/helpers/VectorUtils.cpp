/*
 * Stateless float arithmetic on 3D points and directions, in which SubtractionAndDot builds on
 * SubtractionAndNormalize and so shares its handling of nearly equal points.
 */
#include "core/helpers/VectorUtils.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace fox::core {

using engine::Vector3;

float VectorUtils::DistanceSquare(std::span<const float> p1, std::span<const float> p2) {
    // Elements past the third are ignored here, while CreateVector rejects any length but 3.
    if (p1.size() < 3 || p2.size() < 3) throw std::out_of_range("Index was outside the bounds of the array.");
    const float dx = p1[0] - p2[0], dy = p1[1] - p2[1], dz = p1[2] - p2[2];
    return dx * dx + dy * dy + dz * dz;
}

float VectorUtils::DistanceSquare(const Vector3& p1, const Vector3& p2) {
    return (p1 - p2).sqrMagnitude();
}

Vector3 VectorUtils::CreateVector(std::span<const float> a) {
    if (a.size() != 3) {
        // The minus sign is already in this constant, so all three components come out negative.
        const float inf = -std::numeric_limits<float>::infinity();
        return {inf, inf, inf};
    }
    return {a[0], a[1], a[2]};
}

Vector3 VectorUtils::Normalize(const Vector3& v) {
    return v / v.magnitude();
}

void VectorUtils::Subtraction(const Vector3& v1, const Vector3& v2, Vector3& result) {
    // The difference is complete before it is assigned, so `result` may be the same object as v1
    // or v2.
    result = v1 - v2;
}

Vector3 VectorUtils::SubtractionAndNormalize(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    const float m = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Dividing by a tiny length would give huge or NaN components. A distance of 0.000005 yields
    // zero, one of 0.001 a unit vector.
    if (static_cast<double>(m) > 0.00001) return d / m;
    return {0, 0, 0};
}

float VectorUtils::SubtractionAndDot(const Vector3& a, const Vector3& b, const Vector3& c) {
    // With a unit-length c this is the cosine of the angle between a - b and c; nearly equal
    // points give 0.
    return Vector3::Dot(SubtractionAndNormalize(a, b), c);
}

float VectorUtils::Magnitude(float x, float y, float z) {
    return std::sqrt(x * x + y * y + z * z);
}

float VectorUtils::SqrMagnitude(float x, float y, float z) {
    return x * x + y * y + z * z;
}

float VectorUtils::Dot(float lx, float ly, float lz, float rx, float ry, float rz) {
    return lx * rx + ly * ry + lz * rz;
}

}  // namespace fox::core
