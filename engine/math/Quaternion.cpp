/*
 * Builds rotations from Euler angles, an axis or directions, blends them, and converts them back
 * to angles in degrees. LookRotation goes through FromBasis, but hands over to FromToRotation when
 * its two directions leave no side axis. RotateTowards measures the gap with Angle and moves with
 * SlerpUnclamped, which passes close pairs on to LerpUnclamped. Since q and -q are the same
 * rotation, the comparing and blending code first removes that sign difference.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace fox::engine {
namespace {

// Quaternion of the orthonormal basis with columns x, y, z (Shepperd's method).
Quaternion FromBasis(Vector3 x, Vector3 y, Vector3 z) {
    // mRC is row R, column C, so each argument vector fills one column.
    float m00 = x.x, m10 = x.y, m20 = x.z;
    float m01 = y.x, m11 = y.y, m21 = y.z;
    float m02 = z.x, m12 = z.y, m22 = z.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // The branch is chosen so that the component found by the square root is a large one, which
    // keeps the divisions by s away from zero. For the identity basis the trace is 3, s is 4 and w
    // is 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // Here s equals 4x; the next two branches do the same for y and z.
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// A unit vector orthogonal to the unit vector n.
Vector3 AnyOrthogonal(Vector3 n) {
    // Both branches divide by the length of two components whose squares sum to about 0.5 or more
    // for a unit n, so k stays finite.
    if (Mathf::Abs(n.z) > 0.7071067811865475f) {
        float k = 1.0f / Mathf::Sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    float k = 1.0f / Mathf::Sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// Shifts an angle by one turn at most, leaving a band of about 0.0057 degrees below zero alone so
// that rounding noise such as -0.001 does not turn into 359.999. An input of -90 becomes 270, and
// 359.999 becomes about -0.001.
float MakePositive(float degrees) {
    constexpr float kNegativeFlip = -0.0001f * Mathf::Rad2Deg;
    constexpr float kPositiveFlip = 360.0f + kNegativeFlip;
    if (degrees < kNegativeFlip) return degrees + 360.0f;
    if (degrees > kPositiveFlip) return degrees - 360.0f;
    return degrees;
}

}  // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Quaternion index!");
    }
}

float Quaternion::operator[](int index) const {
    // The cast lets the const read share the switch and its range check; nothing is written
    // through it.
    return const_cast<Quaternion&>(*this)[index];
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Closed form of Y * X * Z.
    float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
    float sx = std::sin(hx), cx = std::cos(hx);
    float sy = std::sin(hy), cy = std::cos(hy);
    float sz = std::sin(hz), cz = std::cos(hz);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix R = Ry * Rx * Rz in double: m12 = -sin(x), (m10, m11) = cos(x) (sin z, cos z),
    // (m02, m22) = cos(x) (sin y, cos y).
    double qx = x, qy = y, qz = z, qw = w;
    double n = qx * qx + qy * qy + qz * qz + qw * qw;
    if (n == 0.0 || !std::isfinite(n)) return Vector3::zero;
    // Scaling by the squared length gives a proper rotation matrix even when the quaternion is not
    // of unit length.
    double s = 2.0 / n;
    double m00 = 1.0 - s * (qy * qy + qz * qz), m01 = s * (qx * qy - qw * qz), m02 = s * (qx * qz + qw * qy);
    double m10 = s * (qx * qy + qw * qz), m11 = 1.0 - s * (qx * qx + qz * qz), m12 = s * (qy * qz - qw * qx);
    double m22 = 1.0 - s * (qx * qx + qy * qy);
    double cos_x = std::sqrt(m10 * m10 + m11 * m11);
    double ex, ey, ez;
    // As cos(x) nears zero, m02, m22, m10 and m11 all vanish, and atan2 would return noise for y
    // and z.
    if (cos_x > 1e-6) {
        ex = std::atan2(-m12, cos_x);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: only y +/- z is defined; the engine puts it all in y.
        ex = m12 < 0.0 ? M_PI * 0.5 : -M_PI * 0.5;
        // At x = 90 the matrix has m00 = cos(y - z) and m01 = sin(y - z); at x = -90 they are
        // cos(y + z) and -sin(y + z). Angles (90, 50, 20) therefore read back as (90, 30, 0).
        ey = m12 < 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
        ez = 0.0;
    }
    constexpr double kToDeg = 180.0 / M_PI;
    return {MakePositive(static_cast<float>(ex * kToDeg)), MakePositive(static_cast<float>(ey * kToDeg)),
            MakePositive(static_cast<float>(ez * kToDeg))};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    float mag = axis.magnitude();
    if (mag < 1e-6f) return identity;
    float half = angle * Mathf::Deg2Rad * 0.5f;
    Vector3 v = axis * (std::sin(half) / mag);
    return {v.x, v.y, v.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    // Rounding can leave w just outside [-1, 1], where acos returns NaN.
    float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    float s = std::sqrt(Mathf::Max(0.0f, 1.0f - cw * cw));
    // The axis is undefined when the sine vanishes, so a fixed one is returned. A w near -1 also
    // lands here, with an angle near 360.
    if (s < 1e-6f) {
        axis = Vector3::right;
    } else {
        axis = Vector3(q.x / s, q.y / s, q.z / s);
    }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    float mag = forward.magnitude();
    if (mag < Vector3::kEpsilon) return identity;
    Vector3 fz = forward / mag;
    Vector3 fx = Vector3::Cross(upwards, fz);
    float x_mag = fx.magnitude();
    // A zero upwards, or one parallel to forward, gives no side axis; the roll is then whatever
    // the shortest arc yields.
    if (x_mag < Vector3::kEpsilon) return FromToRotation(Vector3::forward, fz);
    fx /= x_mag;
    // fz and fx are perpendicular unit vectors, so their cross product needs no normalising.
    return FromBasis(fx, Vector3::Cross(fz, fx), fz);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    float from_mag = fromDirection.magnitude(), to_mag = toDirection.magnitude();
    if (from_mag < Vector3::kEpsilon || to_mag < Vector3::kEpsilon) return identity;
    Vector3 from = fromDirection / from_mag, to = toDirection / to_mag;
    float d = Vector3::Dot(from, to);
    if (d >= 1.0f - kEpsilon) return identity;
    // Opposite directions have a vanishing cross product, so any perpendicular axis serves, and w
    // = 0 makes it a half turn.
    if (d <= -1.0f + kEpsilon) {
        Vector3 axis = AnyOrthogonal(from);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 c = Vector3::Cross(from, to);
    // s is 2 cos(angle / 2). For perpendicular inputs d is 0 and s about 1.414, so w and the
    // length of the vector part both come to 0.707, a 90 degree turn.
    float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize({c.x / s, c.y / s, c.z / s, s * 0.5f});
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (dot < 0.0f) {
        dot = -dot;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    if (dot < 0.95f) {
        float angle = std::acos(dot);
        float inv_sin = 1.0f / std::sin(angle);
        float wa = std::sin(angle * (1.0f - t)) * inv_sin, wb = std::sin(angle * t) * inv_sin;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    // Close rotations: the normalised lerp is as good and has no division by a small sine.
    return LerpUnclamped(a, b, t);
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize(
        {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), a.w + t * (b.w - a.w)});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Capping the fraction at 1 prevents passing the goal: a 90 degree gap with a 30 degree step
    // gives t = 1/3, with a 120 degree step t = 1. A negative step gives a negative t and turns
    // away from it.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n == 0.0f) return {};
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Nearly equal rotations report exactly 0, the value RotateTowards tests for before it divides
    // by the angle.
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

std::string Quaternion::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buf;
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << q.ToString();
}

}  // namespace fox::engine
