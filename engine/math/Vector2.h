/*
 * Defines a two-float vector used by value, with arithmetic, products, interpolation and named
 * constants. Lengths and angles build on magnitude, sqrMagnitude and Dot, and the compound
 * assignments reuse the binary operators. Clamped or timed variants, such as Lerp and the shorter
 * SmoothDamp, adjust their arguments and forward to the general form. Equality is approximate,
 * which matters wherever vectors are compared or used as keys.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"

namespace fox::engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Serves both as the shortest length normalized() accepts and as the distance within which
    // operator== calls two vectors equal.
    static constexpr float kEpsilon = 0.00001f;
    // Angle compares this with the product of the two lengths, so much shorter vectors still have
    // an angle than can be normalised.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Only declared here because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

    float& operator[](int index);
    float operator[](int index) const;
    void Set(float newX, float newY) { x = newX, y = newY; }

    float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    // Skips the square root, so it suits comparing lengths against a squared limit.
    float sqrMagnitude() const { return x * x + y * y; }
    // Vectors of length kEpsilon or less become zero instead of being divided by a tiny number, so
    // the result has length 1 or 0. (3, 4) gives (0.6, 0.8).
    Vector2 normalized() const {
        float mag = magnitude();
        return mag > kEpsilon ? Vector2(x / mag, y / mag) : Vector2();
    }
    void Normalize() { *this = normalized(); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // t is clamped to 0..1, so the result stays between a and b; LerpUnclamped extrapolates
    // outside that range.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    void Scale(Vector2 s) { x *= s.x, y *= s.y; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Mirrors the direction across the line perpendicular to inNormal, which must have unit
    // length. Direction (1, -1) with normal (0, 1) gives f = 2 and the result (1, 1).
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        float f = -2.0f * Dot(inNormal, inDirection);
        return {f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y};
    }
    // Quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving +90;
        // swapping the arguments gives -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Takes the time step from Mathf::DeltaTime(), so it fits one call per step; pass deltaTime
    // explicitly for any other interval.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Mathf::DeltaTime());
    }

    std::string ToString() const;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Component by component, like Scale; use Dot for the scalar product.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    // There is no zero check: a zero divisor yields infinities or NaN under IEEE arithmetic.
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Equal when closer than kEpsilon (squared distance below kEpsilon^2), as the engine compares.
    friend bool operator==(Vector2 a, Vector2 b) {
        // The relation is not transitive: points at x = 0, 0.000008 and 0.000016 match their
        // neighbours, but the first and last differ.
        float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    friend std::ostream& operator<<(std::ostream& os, const Vector2& v);
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

}  // namespace fox::engine
