// placeholder until the maths lands
#pragma once

#include <cmath>

#include "engine/math/Vector3.h"

namespace fox::engine {

// Rotation with vector part (x, y, z) and scalar part w; the default value is no rotation. The
// products below do not renormalise their result.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion identity() { return {0, 0, 0, 1}; }

    // Hamilton product, not commutative: (a * b) * p equals a * (b * p), so the right operand acts
    // first.
    Quaternion operator*(Quaternion r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    // Applies the expanded rotation matrix to p. The expansion assumes unit length; other lengths
    // distort the result.
    Vector3 operator*(Vector3 p) const {
        float x2 = x * 2, y2 = y * 2, z2 = z * 2;
        float xx = x * x2, yy = y * y2, zz = z * z2, xy = x * y2, xz = x * z2, yz = y * z2;
        float wx = w * x2, wy = w * y2, wz = w * z2;
        return {(1 - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
                (xy + wz) * p.x + (1 - (xx + zz)) * p.y + (yz - wx) * p.z,
                (xz - wy) * p.x + (yz + wx) * p.y + (1 - (xx + yy)) * p.z};
    }
    static Quaternion Inverse(Quaternion q) {
        float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        // A zero quaternion has no inverse, so identity is returned instead of dividing by zero.
        if (n <= 0) return identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    // Degrees; applied z, then x, then y.
    static Quaternion Euler(float ex, float ey, float ez) {
        // Turns degrees into half-angle radians in one factor: 90 becomes about 0.785.
        constexpr float kHalfRad = 3.14159265358979f / 360.0f;
        auto axis = [](float ax, float ay, float az, float half) {
            float s = std::sin(half);
            return Quaternion{ax * s, ay * s, az * s, std::cos(half)};
        };
        return axis(0, 1, 0, ey * kHalfRad) * axis(1, 0, 0, ex * kHalfRad) * axis(0, 0, 1, ez * kHalfRad);
    }
};

}  // namespace fox::engine
