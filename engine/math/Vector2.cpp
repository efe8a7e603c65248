/*
 * Holds the longer Vector2 operations: checked indexing, stepping and smoothing towards a target,
 * angles, length clamping and text output. SmoothDamp carries its motion between calls in the
 * caller's currentVelocity, so the same variable must be passed back each time.
 */
#include "engine/math/Vector2.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace fox::engine {

float& Vector2::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Invalid Vector2 index!");
    }
}

float Vector2::operator[](int index) const {
    return const_cast<Vector2&>(*this)[index];
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 to = target - current;
    float sq = to.sqrMagnitude();
    // Comparing squares avoids a root, and the zero test prevents a division by zero below. The
    // sign check matters because squaring would hide a negative step, which moves away from the
    // target.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = Mathf::Sqrt(sq);
    return current + to / dist * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine of parallel vectors past 1, outside the domain of acos.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) {
        float mag = Mathf::Sqrt(sq);
        return v / mag * maxLength;
    }
    return v;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of e^-x; it is 1 at x = 0, so a zero deltaTime leaves the position
    // unchanged.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - target;
    Vector2 original_to = target;
    float max_change = maxSpeed * smoothTime;
    float sq = change.sqrMagnitude();
    // Limits the gap so that speed stays near maxSpeed. An infinite maxSpeed makes the limit
    // infinite and the test false.
    if (sq > max_change * max_change) change = change / Mathf::Sqrt(sq) * max_change;
    // Moves the working target to match the shortened gap; original_to keeps the real one for the
    // overshoot test.
    target = current - change;
    Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;
    // Never overshoot; the engine's (output - target) / deltaTime is always zero here.
    if (Dot(original_to - current, output - original_to) > 0.0f) {
        output = original_to;
        currentVelocity = zero;
    }
    return output;
}

std::string Vector2::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return buf;
}

std::ostream& operator<<(std::ostream& os, const Vector2& v) {
    return os << v.ToString();
}

}  // namespace fox::engine
