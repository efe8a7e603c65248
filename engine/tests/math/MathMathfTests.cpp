/*
 * Checks the scalar helpers in Mathf: rounding, angles, repetition, interpolation, damping, powers
 * of two, gamma and noise. Much of the value lies in the edge cases, such as ties, NaN, zero
 * lengths, overflow and out-of-range factors, whose results are fixed here as part of the
 * contract. The damping tests feed each result and velocity back into the next call, as a frame
 * loop would. One test installs a process-wide time source and has to remove it again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"

namespace fox::engine {
namespace {

TEST(MathfTest, RoundingIsHalfToEvenAndConversionsNeverOverflow) {
    struct Case {
        float in;
        int round, floor, ceil;
    };
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and -1.5 gives -2.
    // Floor and ceil follow the number line rather than zero, so -0.5 floors to -1.
    const Case cases[] = {
        {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},     {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2},
        {2.49f, 2, 2, 3},    {1e9f, 1000000000, 1000000000, 1000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    }
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    // NaN and anything outside the int range give INT_MIN, even for large positive input, so a
    // caller cannot tell the direction of the overflow.
    for (float bad : {NAN, 3e9f, -3e9f, INFINITY, -INFINITY})
        EXPECT_EQ(Mathf::RoundToInt(bad), INT_MIN) << bad;
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

TEST(MathfTest, AnglesWrap) {
    struct Case {
        float current, target, delta;
    };
    // The result is the shortest signed turn, in (-180, 180]. From 0 to 350 is -10, and an exact
    // half turn, 10 to 190, comes out as +180.
    const Case cases[] = {{0, 350, -10},  {350, 10, 20},  {10, 190, 180}, {0, 720, 0},
                          {-180, 180, 0}, {0, -190, 170}, {1080, 45, 45}, {90, 91, 1}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    }
    // The turn is +20, so halfway is 350 + 10 = 360; the result is not wrapped back to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2.0f), -10.0f, 1e-4f);  // t is clamped
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // When the step covers the remaining 20 degrees the target is returned as given, 10 and not
    // 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
}

TEST(MathfTest, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingpong;
    };
    // Repeat stays below the length, so 2 gives 0, while PingPong reaches it and gives 2. Negative
    // input works too: -0.5 repeats to 1.5 and reflects to 0.5.
    const Case cases[] = {{5.5f, 2, 1.5f, 1.5f}, {-0.5f, 2, 1.5f, 0.5f}, {3, 2, 1, 1},
                          {4, 2, 0, 0},          {1, 2, 1, 1},           {2, 2, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f);
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingpong, 1e-5f);
    }
}

TEST(MathfTest, InterpolationClampsWhereTheEngineDoes) {
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // Equal ends would divide by zero; the answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
    EXPECT_NEAR(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f, 1e-6f);
    EXPECT_EQ(Mathf::SmoothStep(2, 4, 7), 4.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // Only 1 is left to go, so a step of 3 stops at the target instead of passing it.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // An empty list gives 0 instead of reading a first element that does not exist.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(MathfTest, ApproximatelyUsesTheEnginesRelativeTolerance) {
    // The tolerance grows with the operands: 0.5 is accepted next to a million, yet 0.00001 is too
    // much next to 1. Around zero only tiny differences such as Epsilon pass, and NaN equals
    // nothing.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_FALSE(Mathf::Approximately(NAN, NAN));
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershootAndRespectsMaxSpeed) {
    float pos = 0, vel = 0, prev = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // SmoothDamp updates vel through the reference, so the same variable must be passed on
        // every frame. The 300 frames make 5 seconds, far longer than the 0.3 second smoothing
        // time.
        pos = Mathf::SmoothDamp(pos, 10, vel, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(pos, 10.0f);
        ASSERT_GE(pos, prev);
        prev = pos;
    }
    EXPECT_NEAR(pos, 10.0f, 1e-3f);
    EXPECT_NEAR(vel, 0.0f, 1e-2f);

    // Velocity is reset as well, or the speed of the first run would leak into this one. With a
    // top speed of 2, 60 frames of 1/60 second can cover at most 2 units; the lower bound shows
    // that the limit is nearly used up.
    pos = 0, vel = 0;
    for (int frame = 0; frame < 60; ++frame) pos = Mathf::SmoothDamp(pos, 100, vel, 0.1f, 2.0f, 1.0f / 60.0f);
    EXPECT_LE(pos, 2.0f + 1e-3f);
    EXPECT_GT(pos, 1.5f);

    // A zero delta at the target leaves everything finite (the engine's formula gives NaN here).
    pos = 5, vel = 0;
    pos = Mathf::SmoothDamp(pos, 5, vel, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(pos, 5.0f);
    EXPECT_EQ(vel, 0.0f);

    // The angle form goes the short way round: 350 -> 10 climbs through 360.
    float angle = 350, avel = 0;
    for (int frame = 0; frame < 300; ++frame)
        angle = Mathf::SmoothDampAngle(angle, 10, avel, 0.2f, Mathf::Infinity, 1 / 60.0f);
    // The angle keeps counting past 360, ending at 350 + 20 = 370, which is the same direction as
    // 10.
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(MathfTest, SmoothDampReadsTheInstalledDeltaTime) {
    float pos = 0, vel = 0;
    EXPECT_EQ(Mathf::SmoothDamp(pos, 10, vel, 0.3f), 0.0f);  // no source: no time passes
    Mathf::SetDeltaTimeSource([] { return 0.5f; });
    EXPECT_GT(Mathf::SmoothDamp(pos, 10, vel, 0.3f), 0.0f);
    // The source is shared by the whole process, so it is cleared to keep later tests from seeing
    // half-second frames.
    Mathf::SetDeltaTimeSource(nullptr);
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int in, next, closest;
        bool is_pow;
    };
    // 5 is nearer to 4 than to 8, while 6 lies exactly between them and goes up. Zero counts as a
    // power of two, and negative input gives 0 for both searches.
    const Case cases[] = {{0, 0, 0, true},          {1, 1, 1, true},           {2, 2, 2, true},
                          {3, 4, 4, false},         {5, 8, 4, false},          {6, 8, 8, false},
                          {1024, 1024, 1024, true}, {1025, 2048, 1024, false}, {-5, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.is_pow);
    }
    EXPECT_EQ(Mathf::NextPowerOfTwo(INT_MAX), INT_MIN);  // wraps on 32 bits like the engine
}

TEST(MathfTest, GammaConversionsFollowSrgbAndRoundTrip) {
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.5f), 0.735357f, 1e-5f);
    // Near black, sRGB is a straight line with divisor 12.92 rather than a power curve.
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.02f), 0.02f / 12.92f, 1e-7f);
    EXPECT_EQ(Mathf::GammaToLinearSpace(1.0f), 1.0f);
    EXPECT_EQ(Mathf::LinearToGammaSpace(-1.0f), 0.0f);
    for (float v = 0.0f; v <= 1.0f; v += 0.05f) {
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-4f) << v;
    }
}

TEST(MathfTest, PerlinNoiseIsDeterministicSmoothAndBounded) {
    // The bounds start at the opposite ends of the expected range, so the first sample can replace
    // both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            float x = i * 0.137f - 7.3f, y = j * 0.091f + 2.1f;
            float n = Mathf::PerlinNoise(x, y);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            // A step of 0.001 in x may move the result by less than 0.01, which would catch a jump
            // at a cell border.
            ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 1e-3f, y) - n), 0.01f) << x << "," << y;
            lo = std::fmin(lo, n), hi = std::fmax(hi, n);
        }
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LT(lo, 0.2f);  // it actually varies
    EXPECT_GT(hi, 0.8f);
    // Gradient noise vanishes where both coordinates are whole numbers, leaving the midpoint 0.5.
    // NaN falls back to the same value.
    EXPECT_EQ(Mathf::PerlinNoise(3, -4), 0.5f);  // lattice points
    EXPECT_EQ(Mathf::PerlinNoise(NAN, 1), 0.5f);
    // These coordinates are far too large for an int cell index. A NaN result would fail both
    // comparisons.
    float far = Mathf::PerlinNoise(1e20f, -1e20f);
    EXPECT_TRUE(far >= 0.0f && far <= 1.0f);
}

}  // namespace
}  // namespace fox::engine
