#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace fox::engine {

// Scalar maths with the engine's semantics (float32, degrees). Game code uses these rather than
// <cmath> so that rounding, clamping and angle wrapping match everywhere.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? static_cast<int>(0u - static_cast<unsigned>(v)) : v; }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }

    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // The engine's params overloads: an empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static int Max(std::initializer_list<int> values);

    // 1 for zero (and for -0), -1 for negatives and NaN.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Half to even, like the original runtime's Math.Round.
    static float Round(float f) { return std::nearbyint(f); }
    static int FloorToInt(float f) { return ToInt(std::floor(f)); }
    static int CeilToInt(float f) { return ToInt(std::ceil(f)); }
    static int RoundToInt(float f) { return ToInt(std::nearbyint(f)); }
    // Truncating float->int conversion without undefined behaviour: NaN and values out of range give
    // INT_MIN, as the original runtime's conversion does on x86.
    static int ToInt(float f) {
        if (!(f >= -2147483648.0f && f < 2147483648.0f)) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }

    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float LerpAngle(float a, float b, float t);
    static float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest difference between two angles, in [-180, 180].
    static float DeltaAngle(float current, float target);
    // Loops t so that it is never larger than length and never smaller than 0.
    static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    static float SmoothStep(float from, float to, float t);

    // Critically damped spring towards target. The deltaTime-less overloads read the frame delta
    // from the source the engine's time installs (SetDeltaTimeSource); without one it is 0.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, DeltaTime());
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed = Infinity) {
        return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, DeltaTime());
    }

    // The engine's tolerance: relative 1e-6, with a floor of 8 * Epsilon near zero.
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Deterministic 2D gradient noise in roughly [0, 1], 0.5 on integer lattice points. It is
    // Perlin's improved noise sampled at z = 0: the same kind of field as the commercial engine's,
    // but not the same values.
    static float PerlinNoise(float x, float y);

    // sRGB transfer functions (exact piecewise form); values above 1 use a 2.2 power.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

    // Powers of two as the engine computes them on 32 bits: NextPowerOfTwo(0) is 0 and
    // IsPowerOfTwo(0) is true; results that do not fit wrap like the engine's.
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);
    static bool IsPowerOfTwo(int value) {
        auto v = static_cast<std::uint32_t>(value);
        return (v & (v - 1u)) == 0u;
    }

    using DeltaTimeSource = float (*)();
    static void SetDeltaTimeSource(DeltaTimeSource source);
    static float DeltaTime();
};

}  // namespace fox::engine
