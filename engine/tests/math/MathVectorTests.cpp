/*
 * Pins the arithmetic and conventions of the float and integer vector types, with inputs chosen so
 * that the results are short numbers. Exact-looking comparisons on float vectors go through their
 * tolerant equality, while the looser Near is used where trigonometry adds error. Degenerate input
 * gets its own checks, such as zero vectors, opposite directions, negative steps and indexes out
 * of range. The damping test is the one that runs over many frames, feeding position and velocity
 * back into each call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/tests/math/MathTestUtil.h"

namespace fox::engine {
namespace {

using testing::Near;

TEST(MathVectorTest, EqualityToleratesDistancesBelowTheEpsilon) {
    // The two offsets bracket the tolerance: a gap of 5e-6 is still equal, one of 2e-5 is not.
    // Hashing or sorting by exact components would therefore disagree with this equality.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 5e-6f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1 + 2e-5f, 2, 3));
    EXPECT_EQ(Vector2(1, 2), Vector2(1, 2 + 5e-6f));
    EXPECT_NE(Vector2(1, 2), Vector2(1, 2.0001f));
    EXPECT_EQ(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4 + 5e-6f));
    EXPECT_NE(Vector3::positiveInfinity, Vector3::positiveInfinity);  // inf - inf is NaN, as in the engine
}

TEST(MathVectorTest, AxesAreLeftHandedYUp) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::up, Vector3(0, 1, 0));
    EXPECT_EQ(Vector3::forward, -Vector3::back);
    EXPECT_EQ(Vector3::left, -Vector3::right);
    // Seen from above, forward -> right is a clockwise (positive) turn about up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.0f, 1e-4f);
    // In 2D the positive turn is counter-clockwise, from right to up, unlike the clockwise turn
    // about up in the 3D checks.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
}

TEST(MathVectorTest, LengthsAndNormalisation) {
    // 9 + 16 + 144 = 169, the square of 13, so the length is exact in floats.
    Vector3 v(3, 4, 12);
    EXPECT_EQ(v.magnitude(), 13.0f);
    EXPECT_EQ(v.sqrMagnitude(), 169.0f);
    EXPECT_NEAR(v.normalized().magnitude(), 1.0f, 1e-6f);
    // A vector too short to have a usable direction becomes zero instead of being divided by its
    // tiny length.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);  // below kEpsilon
    EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector3::Distance(Vector3::zero, v), 13.0f);
    EXPECT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
}

TEST(MathVectorTest, AnglesBetweenVectors) {
    struct Case {
        Vector3 from, to;
        float angle;
    };
    // A zero vector has no direction, and its angle is defined as 0 so that no NaN gets out.
    const Case cases[] = {{Vector3::up, Vector3::right, 90},
                          {Vector3::up, Vector3::down, 180},
                          {Vector3(1, 1, 0), Vector3::right, 45},
                          {Vector3::zero, Vector3::right, 0},
                          {Vector3(2, 0, 0), Vector3(5, 0, 0), 0}};
    for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.from << c.to;
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 1), Vector2::up), 45.0f, 1e-3f);
}

TEST(MathVectorTest, ProjectionsAndReflection) {
    Vector3 v(3, 4, 5);
    // The target's length must not matter: (0, 2, 0) gives the same projection as a unit vector
    // would.
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0, 2, 0)), Vector3(3, 0, 5));
    // With a zero axis there is nothing to project onto, so the projection is zero and the plane
    // version hands back v unchanged.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(6, 8), 5), Vector2(3, 4));
    Vector3 n(0, 3, 0), t(1, 1, 0);
    // Both arguments are changed in place. n keeps its direction and becomes unit length, then t
    // loses its part along n: (1, 1, 0) becomes (1, 0, 0).
    Vector3::OrthoNormalize(n, t);
    EXPECT_EQ(n, Vector3::up);
    EXPECT_EQ(t, Vector3::right);
}

TEST(MathVectorTest, ComponentwiseHelpers) {
    Vector3 a(1, 5, -2), b(3, 2, 4);
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(3, 10, -8));
    EXPECT_EQ(Vector3::Min(a, b), Vector3(1, 2, -2));
    EXPECT_EQ(Vector3::Max(a, b), Vector3(3, 5, 4));
    EXPECT_EQ(Vector3::Dot(a, b), 5.0f);
    // Lerp clamps t to 1 and stops at b. The unclamped form goes on past it: x is 1 + 2 * 2 = 5
    // and y is 5 - 2 * 3 = -1.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(5, -1, 10));
    EXPECT_EQ(Vector2::Scale(Vector2(2, 3), Vector2(4, 5)), Vector2(8, 15));
    EXPECT_EQ(Vector4::Scale(Vector4(1, 2, 3, 4), Vector4(2, 2, 2, 2)), Vector4(2, 4, 6, 8));
    EXPECT_EQ(a[2], -2.0f);
    EXPECT_THROW(a[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
}

TEST(MathVectorTest, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3(9, 0, 0), Vector3(10, 0, 0), 3), Vector3(10, 0, 0));
    // A negative step moves away from the target, and nothing stops it there.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), -1), Vector3(-1, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(0, 4), 1), Vector2(0, 1));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero, Vector4(0, 0, 0, 4), 10), Vector4(0, 0, 0, 4));
}

TEST(MathVectorTest, SlerpAndRotateTowardsTurnDirections) {
    float s = 0.70710678f;
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward, 0.5f), Vector3(s, 0, s)));
    // Length is interpolated separately from direction.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward * 3, 0.5f), Vector3(s, 0, s) * 2));
    // Between opposite directions the turning plane is not unique, so only the length and the
    // right angle to the start are checked, not the exact vector.
    Vector3 mid = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(mid, Vector3::right), 0.0f, 1e-5f);
    // The last two arguments limit the turn in radians and the change in length. An eighth of a
    // full turn covers half of the 90 degrees here.
    EXPECT_TRUE(
        Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, Mathf::PI / 4, 0), Vector3(s, 0, s)));
    // Ten radians is more than the 90 degrees needed, so the direction arrives without passing the
    // target, while the length may only grow from 1 to 1.5.
    EXPECT_TRUE(
        Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 2, 10, 0.5f), Vector3::right * 1.5f));
}

TEST(MathVectorTest, SmoothDampConverges) {
    // vel is handed back to each call and carries the motion from one frame to the next, so it
    // must live outside the loop.
    Vector3 pos, vel, target(10, -5, 2);
    for (int frame = 0; frame < 300; ++frame) {
        pos = Vector3::SmoothDamp(pos, target, vel, 0.25f, Mathf::Infinity, 1 / 60.0f);
        // Going past the target would make the distance from the start longer than the target's
        // own length.
        ASSERT_LE(Vector3::Distance(pos, Vector3::zero), target.magnitude() + 1e-4f);
    }
    EXPECT_TRUE(Near(pos, target, 1e-3f));
    // maxSpeed 1: after one second it has covered about one unit, and it still arrives.
    Vector2 p2, v2;
    // Sixty frames make one second, during which the cap of 1 unit per second holds p2 well short
    // of the target 5 units away.
    for (int frame = 0; frame < 60; ++frame)
        p2 = Vector2::SmoothDamp(p2, Vector2(3, 4), v2, 0.25f, 1.0f, 1 / 60.0f);
    EXPECT_LE(p2.magnitude(), 1.0f + 1e-3f);
    EXPECT_GT(p2.magnitude(), 0.7f);
    // Ten more seconds at the capped speed are ample for the 4 or so units left.
    for (int frame = 0; frame < 600; ++frame)
        p2 = Vector2::SmoothDamp(p2, Vector2(3, 4), v2, 0.25f, 1.0f, 1 / 60.0f);
    EXPECT_NEAR(Vector2::Distance(p2, Vector2(3, 4)), 0.0f, 1e-3f);
}

TEST(MathVectorTest, ConversionsBetweenSizes) {
    Vector3 v3 = Vector2(1, 2);
    EXPECT_EQ(v3, Vector3(1, 2, 0));
    Vector2 v2 = Vector3(1, 2, 3);
    EXPECT_EQ(v2, Vector2(1, 2));
    Vector4 v4 = Vector3(1, 2, 3);
    EXPECT_EQ(v4, Vector4(1, 2, 3, 0));
    // Widening fills the new component with 0, and narrowing drops the last one without dividing
    // by w.
    Vector3 back = Vector4(1, 2, 3, 4);
    EXPECT_EQ(back, Vector3(1, 2, 3));
    EXPECT_EQ(Vector3(Vector3Int(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector2(Vector2Int(4, 5)), Vector2(4, 5));
    EXPECT_EQ(Vector3::one.ToString(), "(1.00, 1.00, 1.00)");
}

TEST(MathVectorTest, IntegerVectors) {
    // Halves round to the even neighbour, so 1.5 and 2.5 both give 2.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(1.5f, 2.5f)), Vector2Int(2, 2));
    // Floor goes down for negative values too: -0.5 becomes -1, where a plain cast to int would
    // give 0.
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 1.9f)), Vector2Int(-1, 1));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.5f, 1.1f, 3)), Vector3Int(0, 2, 3));
    EXPECT_EQ(Vector3Int(1, 2, 3) + Vector3Int::one * 2, Vector3Int(3, 4, 5));
    EXPECT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    EXPECT_EQ(Vector3Int::Distance(Vector3Int::zero, Vector3Int(0, 3, 4)), 5.0f);
    Vector3Int c(10, -10, 5);
    // Clamp changes c itself, one component at a time: 10 to 4, -10 to 0 and 5 to 4.
    c.Clamp(Vector3Int(0, 0, 0), Vector3Int(4, 4, 4));
    EXPECT_EQ(c, Vector3Int(4, 0, 4));
    // Swapped components must stay distinct keys, while the repeated one collapses, leaving two.
    std::unordered_set<Vector2Int> cells{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells.size(), 2u);
    std::unordered_set<Vector3Int> cubes{{1, 2, 3}, {3, 2, 1}, {1, 2, 3}};
    EXPECT_EQ(cubes.size(), 2u);
    EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
    EXPECT_THROW(Vector3Int()[3], std::out_of_range);
}

}  // namespace
}  // namespace fox::engine
