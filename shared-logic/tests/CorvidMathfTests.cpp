/*
 * Fixes the numeric behaviour of CorvidMathf down to exact values, so that a change in rounding,
 * precision or edge handling shows up at once. The float, Decimal and integer overloads are
 * checked apart because they differ on overflow and empty input. Most comparisons use exact
 * equality rather than a tolerance; the last test replays a seeded generator to derive the
 * expected number.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "shared-logic/base/CorvidMathf.h"

namespace fox::shared {
namespace {

using M = CorvidMathf;

TEST(CorvidMathfTest, ConstantsAreFixedBitPatterns) {
    // The float nearest to pi is 0x40490FDB; this constant is one step above it, so replacing it
    // with a library pi would change results.
    EXPECT_EQ(std::bit_cast<uint32_t>(M::PI), 0x40490FDCu);
    EXPECT_NE(M::PI, static_cast<float>(3.14159265358979323846));
    EXPECT_EQ(std::bit_cast<uint32_t>(M::Deg2Rad), 0x3C8EFA34u);
    EXPECT_EQ(std::bit_cast<uint32_t>(M::Rad2Deg), 0x42652EE1u);
    // Bit pattern 1 is the smallest positive subnormal float, not the machine epsilon of the C++
    // library.
    EXPECT_EQ(std::bit_cast<uint32_t>(M::Epsilon), 1u);
    EXPECT_TRUE(std::isinf(M::Infinity) && M::Infinity > 0);
    EXPECT_TRUE(std::isinf(M::NegativeInfinity) && M::NegativeInfinity < 0);
}

TEST(CorvidMathfTest, RoundingHalfToEven) {
    struct Case {
        float in;
        float out;
    };
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. The value 0.49999997 catches
    // rounding done by adding 0.5 and flooring, since that float sum becomes 1.
    for (const Case c : {Case{2.5f, 2},
                         {3.5f, 4},
                         {-2.5f, -2},
                         {-3.5f, -4},
                         {0.5f, 0},
                         {1.5f, 2},
                         {2.4f, 2},
                         {2.6f, 3},
                         {-2.6f, -3},
                         {0.49999997f, 0},
                         {-0.49999997f, 0}}) {
        EXPECT_EQ(M::Round(c.in), c.out) << c.in;
        EXPECT_EQ(M::RoundToInt(c.in), static_cast<int32_t>(c.out)) << c.in;
    }
    EXPECT_EQ(M::CeilToInt(1.2f), 2);
    EXPECT_EQ(M::FloorToInt(-1.2f), -2);
    // NaN and values beyond the integer range both give INT32_MIN; a bare C++ cast would be
    // undefined for them.
    EXPECT_EQ(M::CeilToInt(std::nanf("")), INT32_MIN);
    EXPECT_EQ(M::FloorToInt(1e20f), INT32_MIN);
}

TEST(CorvidMathfTest, DecimalRounding) {
    const rt::Decimal half = rt::Decimal::Parse("2.5"), threeHalf = rt::Decimal::Parse("3.5");
    EXPECT_EQ(M::RoundToInt(half), 2);
    EXPECT_EQ(M::RoundToEven(threeHalf), 4);
    EXPECT_EQ(M::RoundToInt(rt::Decimal::Parse("-2.5")), -2);
    EXPECT_EQ(M::CeilToInt(rt::Decimal::Parse("2.0000000001")), 3);
    EXPECT_EQ(M::CeilToInt(rt::Decimal::Parse("-2.9")), -2);
    // Decimal input above 2147483647 throws, whereas the float overload returns INT32_MIN.
    EXPECT_THROW(M::CeilToInt(rt::Decimal::Parse("3000000000")), std::overflow_error);
}

TEST(CorvidMathfTest, SignMinMaxClamp) {
    EXPECT_EQ(M::Sign(0.0f), 1.0f);
    EXPECT_EQ(M::Sign(-0.0f), 1.0f);
    EXPECT_EQ(M::Sign(-3.0f), -1.0f);
    // An empty span gives zero instead of an error.
    EXPECT_EQ(M::Min(std::span<const float>()), 0.0f);
    EXPECT_EQ(M::Max(std::span<const int32_t>()), 0);
    const std::vector<float> fs{3, -1, 7};
    EXPECT_EQ(M::Min(fs), -1.0f);
    EXPECT_EQ(M::Max(fs), 7.0f);
    const std::vector<int32_t> is{3, -1, 7};
    EXPECT_EQ(M::Min(is), -1);
    EXPECT_EQ(M::Abs(-5), 5);
    // The positive counterpart of INT32_MIN does not fit in 32 bits, so the value comes back
    // unchanged.
    EXPECT_EQ(M::Abs(INT32_MIN), INT32_MIN);
    EXPECT_EQ(M::Clamp(5, 0, 3), 3);
    EXPECT_EQ(M::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(M::Clamp01(1.5f), 1.0f);
}

TEST(CorvidMathfTest, AnglesAndInterpolation) {
    // The raw difference is 340, over half a turn, so 360 is taken off and the short way is -20.
    EXPECT_EQ(M::DeltaAngle(10, 350), -20.0f);
    // The short way from 350 to 10 is +20; half of it gives 360, which is not wrapped back to 0.
    EXPECT_EQ(M::LerpAngle(350, 10, 0.5f), 360.0f);
    // The ends may run downwards: (2.5 - 10) / (0 - 10) is 0.75.
    EXPECT_EQ(M::InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_EQ(M::InverseLerp(0, 10, 2.5f), 0.25f);
    EXPECT_EQ(M::InverseLerp(0, 10, -1), 0.0f);
    EXPECT_EQ(M::InverseLerp(0, 10, 11), 1.0f);
    EXPECT_EQ(M::InverseLerp(10, 0, -1), 1.0f);
    EXPECT_EQ(M::InverseLerp(10, 0, 11), 0.0f);
    // Equal ends give 0 instead of dividing zero by zero.
    EXPECT_EQ(M::InverseLerp(3, 3, 3), 0.0f);
    EXPECT_EQ(M::Lerp(0, 10, 2), 10.0f);
    EXPECT_EQ(M::Repeat(-1, 360), 359.0f);
    EXPECT_EQ(M::PingPong(3, 2), 1.0f);
    EXPECT_EQ(M::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(M::MoveTowards(0, 2, 3), 2.0f);
    EXPECT_EQ(M::MoveTowardsAngle(350, 10, 5), 355.0f);
    EXPECT_EQ(M::SmoothStep(0, 10, 0.5f), 5.0f);
    // The curve works on the magnitude and restores the sign: 0.5 squared is 0.25, hence -0.25. A
    // magnitude above the maximum, such as 3 below, passes through unchanged.
    EXPECT_EQ(M::Gamma(-0.5f, 1, 2), -0.25f);
    EXPECT_EQ(M::Gamma(3, 1, 2), 3.0f);
    EXPECT_TRUE(M::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(M::Approximately(1.0f, 1.001f));
}

TEST(CorvidMathfTest, DoublePrecisionFunctions) {
    EXPECT_EQ(M::Sqrt(2), static_cast<float>(std::sqrt(2.0)));
    EXPECT_EQ(M::Pow(2, 10), 1024.0f);
    EXPECT_EQ(M::Log(8, 2), 3.0f);
    EXPECT_TRUE(std::isnan(M::Log(8, 1)));
    EXPECT_EQ(M::Atan2(1, 1), static_cast<float>(std::atan2(1.0, 1.0)));
}

TEST(CorvidMathfTest, RandomToLongUsesEightBytesWithoutTheSignBit) {
    // Both generators share a seed, so the bytes drawn from one predict what the other will use.
    rt::Random a(3), b(3);
    std::array<uint8_t, 8> bytes{};
    b.NextBytes(bytes);
    uint64_t expected = 0;
    // Going from byte 7 down to byte 0 leaves byte 0 lowest, which makes the order little-endian
    // on every platform.
    for (int i = 7; i >= 0; --i) expected = (expected << 8) | bytes[static_cast<size_t>(i)];
    EXPECT_EQ(M::RandomToLong(a), static_cast<int64_t>(expected & 0x7FFFFFFFFFFFFFFFull));
    for (int i = 0; i < 100; ++i) EXPECT_GE(M::RandomToLong(a), 0);
}

}  // namespace
}  // namespace fox::shared
