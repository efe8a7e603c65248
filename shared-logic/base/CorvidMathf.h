#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "runtime/Decimal.h"
#include "runtime/Random.h"

namespace fox::shared {

// The shared rules' own single-precision maths. Client and back-end run the same rules, so constants
// are fixed bit patterns (not the nearest singles: PI is one unit above) and rounding follows fixed
// rules; transcendental functions are evaluated in double precision and rounded to single.
struct CorvidMathf {
    static constexpr float PI = std::bit_cast<float>(0x40490FDCu);
    static constexpr float Deg2Rad = std::bit_cast<float>(0x3C8EFA34u);
    static constexpr float Rad2Deg = std::bit_cast<float>(0x42652EE1u);
    static constexpr float Infinity = std::bit_cast<float>(0x7F800000u);
    static constexpr float NegativeInfinity = std::bit_cast<float>(0xFF800000u);
    static constexpr float Epsilon = std::bit_cast<float>(0x00000001u);

    static float Sin(float f);
    static float Cos(float f);
    static float Tan(float f);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float p);
    static float Log10(float f);

    static float Abs(float f);
    static int32_t Abs(int32_t value);
    static float Min(float a, float b) { return a < b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    // 0 for an empty list.
    static float Min(std::span<const float> values);
    static int32_t Min(std::span<const int32_t> values);
    static float Max(std::span<const float> values);
    static int32_t Max(std::span<const int32_t> values);

    static float Ceil(float f);
    static float Floor(float f);
    static int32_t CeilToInt(float f);
    static int32_t FloorToInt(float f);
    // Half to even.
    static float Round(float f);
    static int32_t RoundToInt(float f);
    // Decimal forms: std::overflow_error when the result does not fit an int.
    static int32_t CeilToInt(const rt::Decimal& d);
    static int32_t RoundToInt(const rt::Decimal& d);
    static int32_t RoundToEven(const rt::Decimal& d);

    // 1 for 0 and -0 too; -1 for negatives and NaN.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Clamp(float value, float min, float max);
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static float Clamp01(float value);

    static float Lerp(float from, float to, float t);
    static float LerpAngle(float a, float b, float t);
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float MoveTowards(float current, float target, float maxDelta);
    static float DeltaAngle(float current, float target);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    static float Gamma(float value, float absmax, float gamma);
    static bool Approximately(float a, float b);
    static float InverseLerp(float from, float to, float value);

    // Eight random bytes as a little-endian unsigned number with the top bit cleared.
    static int64_t RandomToLong(rt::Random& random);

private:
    // Truncation toward zero without undefined behaviour: NaN and values out of range give INT_MIN,
    // as the original's conversion does on x86.
    static int32_t ToInt(double d);
};

}  // namespace fox::shared
