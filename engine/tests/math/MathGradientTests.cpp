/*
 * Checks that Gradient sorts and blends its colour and alpha keys separately, and that
 * LineRenderer copes with indices outside its point list.
 */
#include <gtest/gtest.h>

#include "engine/math/Gradient.h"
#include "engine/render/LineRenderer.h"

namespace fox::engine {
namespace {

TEST(MathGradientTest, BlendsEachKeyListOnItsOwnAndHoldsTheEnds) {
    // Keys given out of order are sorted; alpha keys (alpha, time) have times of their own.
    const Gradient g({{Color(0, 0, 1), 1.0f}, {Color(1, 0, 0), 0.0f}}, {{0.0f, 0.5f}, {1.0f, 0.25f}});
    struct Case {
        float t, r, b, a;
    };
    // At 0.375 the colour is 37.5% of the way from red to blue, while alpha is halfway between its
    // own keys at 0.25 and 0.5, hence 0.5. Beyond the outer keys the nearest key's value holds.
    const Case cases[] = {{-1.0f, 1, 0, 1},         {0.0f, 1, 0, 1},
                          {0.25f, 0.75f, 0.25f, 1}, {0.375f, 0.625f, 0.375f, 0.5f},
                          {0.5f, 0.5f, 0.5f, 0},    {2.0f, 0, 1, 0}};
    for (const Case& c : cases) {
        const Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.r, 1e-5f) << c.t;
        EXPECT_NEAR(got.b, c.b, 1e-5f) << c.t;
        EXPECT_NEAR(got.a, c.a, 1e-5f) << c.t;
    }
    EXPECT_FLOAT_EQ(g.colorKeys().front().time, 0.0f);

    const Color none = Gradient().Evaluate(0.5f);  // no keys: opaque white
    EXPECT_EQ(none.r + none.g + none.b + none.a, 4.0f);
}

TEST(MathGradientTest, LineRendererKeepsItsPointsInRange) {
    LineRenderer line;
    const Vector3 points[] = {{1, 2, 3}, {4, 5, 6}};
    line.SetPositions(points, 2);
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), Vector3(4, 5, 6));
    line.SetPosition(5, {9, 9, 9});  // out of range: ignored
    // Reading past the end yields a zero vector, and the ignored write above did not grow the
    // list.
    EXPECT_EQ(line.GetPosition(5), Vector3());
    // Shrinking drops points from the end and leaves the earlier ones as they were.
    line.set_positionCount(1);
    EXPECT_EQ(line.positionCount(), 1);
    EXPECT_EQ(line.GetPosition(0), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace fox::engine
