/*
 * Float 3D vector operations that need more than a line: interpolation and stepping between
 * vectors, projection, angles, damping and orthonormal bases. The rotating functions split a
 * vector into length and direction, turn the direction with RotateAbout and scale the result back.
 * Short, parallel or opposite inputs are caught by epsilon tests first, because they leave no
 * direction or no rotation axis to compute.
 */
#include "engine/math/Vector3.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace fox::engine {
namespace {

// Rotates v by angle radians about a unit axis (Rodrigues), the same sense as Quaternion::AngleAxis.
Vector3 RotateAbout(Vector3 v, Vector3 axis, float angle) {
    float c = Mathf::Cos(angle), s = Mathf::Sin(angle);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// A unit vector orthogonal to the unit vector n.
Vector3 OrthoNormalVectorFast(Vector3 n) {
    constexpr float k1OverSqrt2 = 0.7071067811865475f;
    // The two largest-enough components are used: in either branch the squares under the root sum
    // to at least about 1/2, so the division stays well conditioned. For n = (0, 0, 1) the result
    // is (0, -1, 0).
    if (Mathf::Abs(n.z) > k1OverSqrt2) {
        float k = 1.0f / Mathf::Sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    float k = 1.0f / Mathf::Sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// Steps from towards to without passing it: 2 towards 5 by 1 gives 3. A negative maxDelta steps
// away instead, giving 1 for a step of -1.
float ClampedMove(float from, float to, float maxDelta) {
    float delta = to - from;
    return delta > 0.0f ? from + Mathf::Min(delta, maxDelta) : from - Mathf::Min(-delta, maxDelta);
}

}  // namespace

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3 index!");
    }
}

float Vector3::operator[](int index) const {
    return const_cast<Vector3&>(*this)[index];
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float a_mag = a.magnitude(), b_mag = b.magnitude();
    // A vector this short has no usable direction, so the blend falls back to a straight line.
    if (a_mag < kEpsilon || b_mag < kEpsilon) return LerpUnclamped(a, b, t);
    float mag = Mathf::LerpUnclamped(a_mag, b_mag, t);
    float dot = Dot(a, b) / (a_mag * b_mag);
    // Nearly parallel vectors have a cross product close to zero and so no stable axis; the arc is
    // almost straight here anyway.
    if (dot > 1.0f - kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 a_norm = a / a_mag;
    // Opposite vectors have no unique plane between them, so the half turn goes about an arbitrary
    // perpendicular axis.
    if (dot < -1.0f + kEpsilon)
        return RotateAbout(a_norm, OrthoNormalVectorFast(a_norm), Mathf::PI * t) * mag;
    Vector3 axis = Normalize(Cross(a, b));
    // Direction and length are blended separately: (1, 0, 0) to (0, 2, 0) at t = 0.5 turns 45
    // degrees with length 1.5, giving about (1.06, 1.06, 0).
    return RotateAbout(a_norm, axis, Mathf::Acos(dot) * t) * mag;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float sq = to.sqrMagnitude();
    // Returning target itself makes the last step land exactly and avoids dividing by a zero
    // distance. A negative step moves away from target, so its square must not be taken for reach.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = Mathf::Sqrt(sq);
    return current + to / dist * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float c_mag = current.magnitude(), t_mag = target.magnitude();
    if (c_mag <= kEpsilon || t_mag <= kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 c_norm = current / c_mag, t_norm = target / t_mag;
    float dot = Dot(c_norm, t_norm);
    // The directions already agree, so only the length is left to change.
    if (dot > 1.0f - kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    float mag = ClampedMove(c_mag, t_mag, maxMagnitudeDelta);
    if (dot < -1.0f + kEpsilon)
        return RotateAbout(c_norm, OrthoNormalVectorFast(c_norm), maxRadiansDelta) * mag;
    float angle = Mathf::Acos(dot);
    Vector3 axis = Normalize(Cross(c_norm, t_norm));
    // The cap at the remaining angle keeps a large step from turning past target.
    return RotateAbout(c_norm, axis, Mathf::Min(maxRadiansDelta, angle)) * mag;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return zero;
    return onNormal * (Dot(vector, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    float sq = Dot(planeNormal, planeNormal);
    if (sq < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sq);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine slightly beyond 1 or -1, where Acos would give NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / Mathf::Sqrt(sq) * maxLength;
    return v;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The lower limit keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x, which is 1 at x = 0, so a zero deltaTime leaves the
    // position where it was.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 original_to = target;
    float max_change = maxSpeed * smoothTime;
    float sq = change.sqrMagnitude();
    if (sq > max_change * max_change) change = change / Mathf::Sqrt(sq) * max_change;
    // The working target is moved to match the shortened offset; the real one stays in original_to
    // for the overshoot test.
    target = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Never overshoot; the engine's (output - target) / deltaTime is always zero here.
    if (Dot(original_to - current, output - original_to) > 0.0f) {
        output = original_to;
        currentVelocity = zero;
    }
    return output;
}

// Gram-Schmidt: normal must be unit length before its share is taken out of tangent. (0, 2, 0) and
// (1, 1, 0) become (0, 1, 0) and (1, 0, 0). A tangent parallel to normal leaves nothing, so a
// perpendicular is made up.
void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    float mag = normal.magnitude();
    normal = mag > kEpsilon ? normal / mag : right;
    tangent -= Dot(normal, tangent) * normal;
    mag = tangent.magnitude();
    tangent = mag < kEpsilon ? OrthoNormalVectorFast(normal) : tangent / mag;
}

std::string Vector3::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return buf;
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << v.ToString();
}

}  // namespace fox::engine
