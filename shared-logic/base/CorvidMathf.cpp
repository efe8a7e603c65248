/*
 * Float and integer math for the shared rules. The transcendental functions are computed in double
 * and narrowed to float; the interpolation and angle helpers are built on Clamp01 and Repeat, and
 * conversions from double to int32 go through ToInt. No state is kept here, though RandomToLong
 * advances the generator it is given. The mix of float and double decides the last bits of a
 * result, so rearranging an expression can change it.
 */
#include "shared-logic/base/CorvidMathf.h"

#include <array>
#include <cmath>

namespace fox::shared {

float CorvidMathf::Sin(float f) {
    return static_cast<float>(std::sin(static_cast<double>(f)));
}
float CorvidMathf::Cos(float f) {
    return static_cast<float>(std::cos(static_cast<double>(f)));
}
float CorvidMathf::Tan(float f) {
    return static_cast<float>(std::tan(static_cast<double>(f)));
}
float CorvidMathf::Asin(float f) {
    return static_cast<float>(std::asin(static_cast<double>(f)));
}
float CorvidMathf::Acos(float f) {
    return static_cast<float>(std::acos(static_cast<double>(f)));
}
float CorvidMathf::Atan(float f) {
    return static_cast<float>(std::atan(static_cast<double>(f)));
}
float CorvidMathf::Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
float CorvidMathf::Sqrt(float f) {
    return static_cast<float>(std::sqrt(static_cast<double>(f)));
}
float CorvidMathf::Pow(float f, float p) {
    return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
}
float CorvidMathf::Exp(float power) {
    return static_cast<float>(std::exp(static_cast<double>(power)));
}
float CorvidMathf::Log(float f) {
    return static_cast<float>(std::log(static_cast<double>(f)));
}
float CorvidMathf::Log(float f, float p) {
    // The original's Math.Log(a, newBase), special cases included.
    const double a = f, b = p;
    if (std::isnan(a)) return static_cast<float>(a);
    if (std::isnan(b)) return static_cast<float>(b);
    // The logarithm of base 1 is 0, and the division below would give an infinity for most a.
    if (b == 1.0) return std::nanf("");
    // An infinite logarithm in the divisor would turn ordinary quotients into 0, so they become
    // NaN here. With a = 1 the division still runs: Log(1, 0) is 0 over minus infinity, a zero.
    if (a != 1.0 && (b == 0.0 || std::isinf(b))) return std::nanf("");
    return static_cast<float>(std::log(a) / std::log(b));
}
float CorvidMathf::Log10(float f) {
    return static_cast<float>(std::log10(static_cast<double>(f)));
}

float CorvidMathf::Abs(float f) {
    return std::fabs(f);
}
// The subtraction is unsigned because signed overflow is undefined in C++.
int32_t CorvidMathf::Abs(int32_t value) {
    // The original raises an overflow for int.MinValue; negating it wraps to itself here instead.
    return value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value;
}

// An empty span gives 0. Comparisons with NaN are false, so a NaN in first place stays the result
// and a later one is skipped; Max works the same way.
float CorvidMathf::Min(std::span<const float> values) {
    if (values.empty()) return 0.0f;
    float m = values[0];
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] < m) m = values[i];
    return m;
}
int32_t CorvidMathf::Min(std::span<const int32_t> values) {
    if (values.empty()) return 0;
    int32_t m = values[0];
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] < m) m = values[i];
    return m;
}
float CorvidMathf::Max(std::span<const float> values) {
    if (values.empty()) return 0.0f;
    float m = values[0];
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] > m) m = values[i];
    return m;
}
int32_t CorvidMathf::Max(std::span<const int32_t> values) {
    if (values.empty()) return 0;
    int32_t m = values[0];
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] > m) m = values[i];
    return m;
}

float CorvidMathf::Ceil(float f) {
    return static_cast<float>(std::ceil(static_cast<double>(f)));
}
float CorvidMathf::Floor(float f) {
    return static_cast<float>(std::floor(static_cast<double>(f)));
}
int32_t CorvidMathf::CeilToInt(float f) {
    return ToInt(std::ceil(static_cast<double>(f)));
}
int32_t CorvidMathf::FloorToInt(float f) {
    return ToInt(std::floor(static_cast<double>(f)));
}

namespace {

// Half to even as the rules define it, on the value widened to double.
double RoundHalfEven(float f) {
    const double v = f;
    // Passed on unchanged; RoundToInt then gets INT32_MIN for them from ToInt.
    if (std::isnan(v) || std::isinf(v)) return v;
    // Truncation goes toward zero, so the fraction has the sign of v: -2.5 splits into -2 and
    // -0.5.
    const double i = std::trunc(v);
    const double frac = v - i;
    const bool even = std::fmod(i, 2.0) == 0.0;
    if (v >= 0.0) {
        // Only exact halves are decided by parity: 2.5 gives 2 and 3.5 gives 4. The sum in double
        // keeps 0.49999997f below 1, where a float sum would round up to it.
        if (frac != 0.5) return std::floor(v + 0.5);
        return even ? i : i + 1.0;
    }
    // The mirror image: -2.5 gives -2 and -3.5 gives -4.
    if (frac != -0.5) return std::ceil(v - 0.5);
    return even ? i : i - 1.0;
}

}  // namespace

float CorvidMathf::Round(float f) {
    return static_cast<float>(RoundHalfEven(f));
}
int32_t CorvidMathf::RoundToInt(float f) {
    return ToInt(RoundHalfEven(f));
}

int32_t CorvidMathf::CeilToInt(const rt::Decimal& d) {
    return rt::Decimal::Ceiling(d).ToInt32();
}
int32_t CorvidMathf::RoundToInt(const rt::Decimal& d) {
    return rt::Decimal::Round(d, 0, rt::MidpointRounding::ToEven).ToInt32();
}
int32_t CorvidMathf::RoundToEven(const rt::Decimal& d) {
    return rt::Decimal::Round(d, 0, rt::MidpointRounding::ToEven).ToInt32();
}

// A NaN value fails both comparisons and comes back unchanged.
float CorvidMathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
int32_t CorvidMathf::Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
float CorvidMathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float CorvidMathf::Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Goes the shorter way round: from 350 to 10 the difference of -340 wraps to 20, so t = 0.5 gives
// 360. The result is not wrapped back.
float CorvidMathf::LerpAngle(float a, float b, float t) {
    float d = Repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return a + d * Clamp01(t);
}

// Floor, unlike truncation, also brings negative input into range: Repeat(-30, 360) is -30 + 360 =
// 330. A zero length gives NaN.
float CorvidMathf::Repeat(float t, float length) {
    return t - Floor(t / length) * length;
}

// A triangle wave with period 2 * length: for length 3, t = 4 gives 3 - 1 = 2, and t = 7 wraps to
// 1 and gives 1.
float CorvidMathf::PingPong(float t, float length) {
    return length - Abs(Repeat(t, 2.0f * length) - length);
}

float CorvidMathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target prevents overshoot: 9.5 toward 10 with a step of 1 returns 10.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// From 10 to 350 the wrapped 340 becomes -20; exactly half a turn stays +180.
float CorvidMathf::DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float CorvidMathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    // Restates the target next to current: from 350 toward 10 the aim is 370, so a step of 5 gives
    // 355.
    return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
}

float CorvidMathf::SmoothStep(float from, float to, float t) {
    const double c = Clamp01(t);
    // Gives 0 at 0, 0.5 at 0.5 and 1 at 1, with zero slope at both ends.
    const float s = static_cast<float>(-2.0 * c * c * c + 3.0 * c * c);
    return to * s + from * (1.0f - s);
}

// Works on the magnitude and restores the sign last, as Pow of a negative base with a fractional
// exponent is NaN. With absmax 2 and gamma 2, -1 becomes -(0.25 * 2) = -0.5; beyond absmax the
// value is returned as it is.
float CorvidMathf::Gamma(float value, float absmax, float gamma) {
    const bool negative = value < 0.0f;
    const float absval = Abs(value);
    if (absval > absmax) return negative ? -absval : absval;
    const float result = Pow(absval / absmax, gamma) * absmax;
    return negative ? -result : result;
}

bool CorvidMathf::Approximately(float a, float b) {
    // The tolerance grows with the operands, about 0.001 at 1000; the Epsilon term takes over near
    // zero, where the relative part vanishes.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float CorvidMathf::InverseLerp(float from, float to, float value) {
    if (from < to) {
        if (value < from) return 0.0f;
        if (value > to) return 1.0f;
        return (value - from) / (to - from);
    }
    // Equal ends would otherwise divide by zero.
    if (from == to) return 0.0f;
    if (value < to) return 1.0f;
    if (value > from) return 0.0f;
    // The range descends here: from 10 to 0, a value of 7.5 gives 1 - 0.75 = 0.25.
    return static_cast<float>(1.0 - (static_cast<double>(value) - to) / (static_cast<double>(from) - to));
}

int64_t CorvidMathf::RandomToLong(rt::Random& random) {
    std::array<uint8_t, 8> bytes{};
    random.NextBytes(bytes);
    uint64_t v = 0;
    // Byte 0 ends up lowest on every platform, so a given byte sequence always makes the same
    // number. The mask below clears the sign bit, leaving 0 to INT64_MAX.
    for (int i = 7; i >= 0; --i) v = (v << 8) | bytes[static_cast<size_t>(i)];
    return static_cast<int64_t>(v & 0x7FFFFFFFFFFFFFFFull);
}

int32_t CorvidMathf::ToInt(double d) {
    // Casting an out-of-range double to an integer is undefined, so such values give INT32_MIN.
    // The negated test catches NaN too, for which both comparisons are false.
    if (!(d >= -2147483648.0 && d < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(d);
}

}  // namespace fox::shared
