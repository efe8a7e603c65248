/*
 * Checks Quaternion: Euler angles both ways, axis-angle, look and from-to rotations, interpolation
 * and basic algebra. Hand-worked axis turns come first and fix the sign and order conventions on
 * which the later tests rest. Those then build the same rotation in two ways, or apply it to
 * vectors, and compare. A quaternion and its negation describe the same rotation but are not equal
 * under ==, so most results are compared as rotations.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/tests/math/MathTestUtil.h"

namespace fox::engine {
namespace {

using testing::Near;
using testing::SameRotation;

TEST(MathQuaternionTest, KnownRotationsOfKnownVectors) {
    struct Case {
        Vector3 euler, in, out;
    };
    // Positive turns take forward to right about Y, forward to down about X, and right to up about
    // Z. With (90, 90, 0) the X turn comes first and points forward down, and the Y turn then
    // leaves it there.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{0, 180, 0}, Vector3::right, Vector3::left},
        {{-90, 0, 0}, Vector3::forward, Vector3::up},
        {{0, 0, 90}, Vector3::up, Vector3::left},
        {{0, 0, 0}, Vector3(1, 2, 3), Vector3(1, 2, 3)},
        // Z first, then X, then Y: right -> up (Z), up -> forward (X), forward -> right (Y).
        {{90, 90, 90}, Vector3::right, Vector3::right},
        {{90, 90, 0}, Vector3::forward, Vector3::down},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << c.euler;
}

TEST(MathQuaternionTest, EulerAppliesZThenXThenY) {
    EXPECT_TRUE(SameRotation(Quaternion::Euler(90, 90, 0),
                             Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)));
    const Vector3 triples[] = {{10, 20, 30}, {-45, 170, 80}, {89, -33, 250}, {120, 45, -60}};
    for (Vector3 e : triples) {
        // The right operand of a product acts first, so Z is written last.
        Quaternion composed =
            Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) * Quaternion::Euler(0, 0, e.z);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << e;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::AngleAxis(e.y, Vector3::up) *
                                                           Quaternion::AngleAxis(e.x, Vector3::right) *
                                                           Quaternion::AngleAxis(e.z, Vector3::forward)));
    }
}

TEST(MathQuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Angles come back in [0, 360): -10 reads as 350, 400 as 40 and -89 as 271.
    const Case cases[] = {{{10, 20, 30}, {10, 20, 30}},   {{-10, -20, -30}, {350, 340, 330}},
                          {{45, 400, 0}, {45, 40, 0}},    {{80, 270, 180}, {80, 270, 180}},
                          {{-89, 1, 359}, {271, 1, 359}}, {{0, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.in).eulerAngles(), c.out, 2e-3f)) << c.in;
    // x beyond +-90 comes back as the equivalent triple with x in [-90, 90].
    Vector3 e = Quaternion::Euler(120, 10, 20).eulerAngles();
    // The equivalent triple is (180 - x, y + 180, z + 180), here 60, 190 and 200.
    EXPECT_TRUE(Near(e, Vector3(60, 190, 200), 2e-3f));
}

TEST(MathQuaternionTest, EulerAnglesOfAnyRotationRebuildIt) {
    // The fixed seed makes a failing rotation show up again on the next run.
    Random::Generator rng(7);
    for (int i = 0; i < 2000; ++i) {
        Quaternion q = rng.rotationUniform();
        Vector3 e = q.eulerAngles();
        // The small negative margin allows for rounding around zero; the upper limit is strict.
        for (float a : {e.x, e.y, e.z}) ASSERT_TRUE(a > -0.01f && a < 360.0f) << e;
        // The angles themselves are not compared, since several triples can stand for one
        // rotation; rebuilding it is the real requirement.
        ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.02f)) << q << " -> " << e;
    }
}

TEST(MathQuaternionTest, GimbalLockPutsTheFreeAngleInY) {
    // With x at 90 or -90, Y and Z turn about the same line, so only their combination survives.
    // At 90 the Z turn works against Y, giving y = 30 - 20 = 10; at -90 they add up to 50.
    for (float x : {90.0f, -90.0f}) {
        Quaternion q = Quaternion::Euler(x, 30, 20);
        Vector3 e = q.eulerAngles();
        // The split between Y and Z is arbitrary here, and z = 0 is the fixed choice.
        EXPECT_NEAR(e.z, 0.0f, 1e-3f) << e;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f)) << e;
    }
}

TEST(MathQuaternionTest, AngleAxisAndBack) {
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up), Quaternion::Euler(0, 90, 0)));
    // The axis need not have unit length.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3(0, 5, 0)), Quaternion::Euler(0, 30, 0)));
    // A zero axis has no direction to turn about, so the result is no rotation.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
    float angle;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3(1, 2, 3)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3(1, 2, 3).normalized()));
    // The identity has no axis of its own; it reports angle 0 about right, so the output is still
    // a usable unit vector.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right);
}

TEST(MathQuaternionTest, LookRotation) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    // A zero direction gives the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::down), Quaternion::Euler(90, 0, 0)));
    // The second argument picks the roll: taking up to right is a -90 degree turn about Z.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward, Vector3::right),
                             Quaternion::Euler(0, 0, -90)));
    // Looking straight up with the default up: falls back to the shortest turn from +Z.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
    // The last direction is nearly straight down, close to where the up vector stops being of use,
    // yet it must still come out without roll.
    const Vector3 dirs[] = {{1, 2, 3}, {-4, 0.5f, -1}, {0, -1, 0.01f}};
    for (Vector3 f : dirs) {
        Quaternion q = Quaternion::LookRotation(f, Vector3::up);
        EXPECT_TRUE(Near(q * Vector3::forward, f.normalized())) << f;
        Vector3 up = q * Vector3::up;
        EXPECT_NEAR(Vector3::Dot(up, f), 0.0f, 1e-4f);
        EXPECT_GE(up.y, 0.0f);  // up stays on the upper side
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3::up), 0.0f, 1e-4f);  // no roll
    }
}

TEST(MathQuaternionTest, FromToRotationMapsFromOntoTo) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite directions are the hard case: their cross product is zero, so the half-turn axis
    // has to be chosen some other way. Lengths do not matter, as the right * 5 row shows.
    const Case cases[] = {{Vector3::forward, Vector3::right},
                          {Vector3::up, Vector3::down},
                          {Vector3(1, 2, 3), Vector3(-3, 0, 1)},
                          {Vector3::right, Vector3::right * 5},
                          {Vector3::forward, Vector3::back}};
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << c.from << c.to;
        // The result must also be a unit quaternion, or chained products would drift in scale.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(MathQuaternionTest, InterpolationTakesTheShortWay) {
    Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));  // clamped
    // Without the clamp, t = 2 continues along the same arc to twice 90 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Halfway along, blending components and renormalizing gives the same rotation as the true
    // arc.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The same rotation with the opposite sign: still the 45 degree midpoint, not the long arc.
    Quaternion neg_b{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, neg_b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, neg_b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 10, 0), 0.5f), Quaternion::Euler(0, 5, 0)));
}

TEST(MathQuaternionTest, RotateTowardsStepsByAtMostTheDelta) {
    Quaternion from = Quaternion::Euler(0, 0, 0), to = Quaternion::Euler(0, 100, 0);
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    // Only 30 of the 100 degrees are covered, and the axis stays the same.
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-2f);
    EXPECT_TRUE(SameRotation(step, Quaternion::Euler(0, 30, 0)));
    // A step beyond the remaining angle ends exactly on the target, so callers can test for
    // arrival with ==.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500), to);
    // Start and target coincide, so there is no angle left to divide by.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(MathQuaternionTest, InverseAngleDotAndNormalize) {
    Quaternion q = Quaternion::Euler(30, -70, 110);
    Vector3 v(1, -2, 5);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    // The brackets matter: q turns v first, and the inverse then brings it back.
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 60)), 60.0f, 1e-3f);
    Quaternion neg{-q.x, -q.y, -q.z, -q.w};
    // Flipping all four signs leaves the rotation unchanged, so the angle between the two is 0.
    EXPECT_EQ(Quaternion::Angle(q, neg), 0.0f);
    EXPECT_NE(q, neg);  // the engine's == compares the sign too
    // A quaternion of length zero cannot be scaled to unit length; the identity takes its place.
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 3}), Quaternion::identity);
    EXPECT_NEAR(Quaternion::Dot(Quaternion::Normalize({1, 2, 3, 4}), Quaternion::Normalize({1, 2, 3, 4})),
                1.0f, 1e-6f);
    EXPECT_EQ(Quaternion::identity.ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace
}  // namespace fox::engine
