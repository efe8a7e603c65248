/*
 * Checks AnimationCurve: its factories, Hermite interpolation between keys, wrap modes outside the
 * key range, and editing of the key list. Evaluation depends on the keys being in time order, so
 * the last test follows the indices that AddKey and MoveKey return as keys shift. Expected values
 * come from the curve formulas worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/AnimationCurve.h"

namespace fox::engine {
namespace {

TEST(MathCurveTest, FactoriesEvaluate) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve constant = AnimationCurve::Constant(0, 5, 3);
    struct Case {
        float t, linear, ease, constant;
    };
    // The line has slope 5, so 0.25 gives 1.25. The ease is 3t^2 - 2t^3, so 0.25 gives 0.1875 -
    // 0.03125 = 0.15625. Times -1 and 9 show that the end values are held by default.
    const Case cases[] = {{0, 0, 0, 3},          {0.25f, 1.25f, 0.15625f, 3},
                          {0.5f, 2.5f, 0.5f, 3}, {1, 5, 1, 3},
                          {2, 10, 1, 3},         {-1, 0, 0, 3},
                          {9, 10, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(linear.Evaluate(c.t), c.linear, 1e-5f);
        EXPECT_NEAR(ease.Evaluate(c.t), c.ease, 1e-5f);
        EXPECT_NEAR(constant.Evaluate(c.t), c.constant, 1e-5f);
    }
    // Equal start and end times leave room for one key only; the first value, 4, is kept and the
    // curve is constant.
    EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 8).length(), 1);
    EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 8).Evaluate(100), 4.0f);
}

TEST(MathCurveTest, HermiteUsesTangentsAndStepsOnInfiniteOnes) {
    // Tangent 1 on both ends of a flat 0 -> 0 segment: h(t) = t^3 - 2t^2 + t + t^3 - t^2 = 2t^3 - 3t^2 + t.
    AnimationCurve c{Keyframe(0, 0, 0, 1), Keyframe(1, 0, 1, 0)};
    EXPECT_NEAR(c.Evaluate(0.25f), 2 * 0.015625f - 3 * 0.0625f + 0.25f, 1e-6f);
    // Tangents scale with the segment's duration.
    AnimationCurve wide{Keyframe(0, 0, 0, 1), Keyframe(2, 0, 1, 0)};
    // Time 0.5 is a quarter of the way through 2 seconds, the same fraction as 0.25 above, but the
    // tangent counts double: 2 * 0.09375 = 0.1875.
    EXPECT_NEAR(wide.Evaluate(0.5f), 2 * c.Evaluate(0.25f), 1e-6f);
    // An infinite out tangent holds the left key's value right up to the next key, and the segment
    // after that interpolates again.
    AnimationCurve stepped{Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5), Keyframe(2, 9)};
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
    EXPECT_GT(stepped.Evaluate(1.5f), 5.0f);
}

TEST(MathCurveTest, WrapModes) {
    AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 2);  // value = t - 1 on [1, 3]
    struct Case {
        WrapMode mode;
        float t, value;
    };
    // The range is 2 long and starts at 1. Loop at 6.5 is 5.5 past the start, which leaves 1.5 and
    // so the value 1.5. PingPong at 3.5 is 2.5 past the start, which reflects to 4 - 2.5 = 1.5.
    const Case cases[] = {{WrapMode::ClampForever, 5, 2},   {WrapMode::Clamp, -4, 0},
                          {WrapMode::Loop, 4, 1},           {WrapMode::Loop, 0, 1},
                          {WrapMode::Loop, 6.5f, 1.5f},     {WrapMode::PingPong, 4, 1},
                          {WrapMode::PingPong, 3.5f, 1.5f}, {WrapMode::PingPong, 0, 1}};
    for (const Case& k : cases) {
        // Both ends get the same mode because the table has times before the first key as well as
        // after the last.
        c.preWrapMode = c.postWrapMode = k.mode;
        EXPECT_NEAR(c.Evaluate(k.t), k.value, 1e-5f) << static_cast<int>(k.mode) << " at " << k.t;
    }
    // No keys evaluate to 0, a single key is constant everywhere, and a NaN time gives 0.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve{Keyframe(2, 7)}.Evaluate(-100), 7.0f);
    EXPECT_EQ(c.Evaluate(NAN), 0.0f);
}

TEST(MathCurveTest, KeysStaySorted) {
    AnimationCurve c{Keyframe(2, 20), Keyframe(0, 0)};
    EXPECT_EQ(c[0].time, 0.0f);
    EXPECT_EQ(c.AddKey(1, 10), 1);
    EXPECT_EQ(c.AddKey(1, 99), -1);  // a key already has that time
    EXPECT_EQ(c.AddKey(Keyframe(3, 30)), 3);
    // Removing time 0 leaves 1, 2, 3, and 2.5 then slots in at index 2. A caller must go on with
    // the returned index, as the old one now names another key.
    EXPECT_EQ(c.MoveKey(0, Keyframe(2.5f, 25)), 2);
    EXPECT_EQ(c[0].time, 1.0f);
    EXPECT_EQ(c[2].value, 25.0f);
    EXPECT_EQ(c.MoveKey(0, Keyframe(3, 31)), 0);  // clash: keeps its old time
    // Only the time is refused on a clash; the new value 31 is still taken.
    EXPECT_EQ(c[0], Keyframe(1, 31));
    c.RemoveKey(0);
    EXPECT_EQ(c.length(), 3);
    EXPECT_THROW(c.RemoveKey(3), std::out_of_range);
    EXPECT_THROW(c[-1], std::out_of_range);
    EXPECT_THROW(c.MoveKey(5, Keyframe()), std::out_of_range);
}

}  // namespace
}  // namespace fox::engine
