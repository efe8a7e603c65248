/*
 * Pins the geometry rules of the rectangle, box, ray and plane types by building small shapes
 * whose answers can be worked out by hand. Most of the checks sit on boundaries: a touching edge,
 * a point on a face, a ray that starts inside or runs parallel. Where a query also writes a
 * distance, the variable starts at a value no case expects, so a miss has to write its result too.
 * Mutating calls run in sequence on one object, so a later expectation depends on the calls above
 * it.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/tests/math/MathTestUtil.h"

namespace fox::engine {
namespace {

using testing::Near;

// Contains takes the min edges and leaves out the max edges, so two rects side by side never both
// claim a point on their shared edge.
TEST(MathRectTest, ContainsIsHalfOpenAndOverlapsIsOpen) {
    Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 p;
        bool inside;
    };
    const Case cases[] = {{{0, 0}, true},  {{9.99f, 4.99f}, true}, {{10, 2}, false},
                          {{5, 5}, false}, {{-0.01f, 1}, false},   {{5, 2.5f}, true}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edges
    // This rect spans y -5 to 0 and meets r only along y = 0, which does not count as overlap.
    EXPECT_FALSE(r.Overlaps(Rect(0, -5, 10, 5)));
}

TEST(MathRectTest, EdgesCentreAndInvertedRects) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(r, Rect(1, 2, 4, 8));
    EXPECT_EQ(r.center(), Vector2(3, 6));
    EXPECT_EQ(r.max(), Vector2(5, 10));
    // Moving xMin keeps the opposite edge and changes the width: xMin 1 to 0 with xMax 5 makes the
    // width 5.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 2, 5, 8));  // xMax stayed at 5
    // SetCenter keeps the size, so a 5 by 8 rect centred on the origin starts at (-2.5, -4).
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r.position(), Vector2(-2.5f, -4));
    EXPECT_EQ(Rect::NormalizedToPoint(Rect(0, 0, 10, 20), Vector2(0.5f, 0.25f)), Vector2(5, 5));
    // 30 / 20 gives 1.5, which is clamped to 1.
    EXPECT_EQ(Rect::PointToNormalized(Rect(0, 0, 10, 20), Vector2(5, 30)), Vector2(0.5f, 1));

    // Negative sizes put the min corner at (10, 10) and the max at (0, 0). Such a rect holds and
    // overlaps nothing unless the caller passes true to allow inversion.
    Rect flipped(10, 10, -10, -10);
    EXPECT_FALSE(flipped.Contains(Vector2(5, 5)));
    EXPECT_TRUE(flipped.Contains(Vector3(5, 5, 0), true));
    EXPECT_FALSE(flipped.Overlaps(Rect(2, 2, 2, 2)));
    EXPECT_TRUE(flipped.Overlaps(Rect(2, 2, 2, 2), true));
}

TEST(MathBoundsTest, ContainmentIntersectionAndGrowth) {
    Bounds b(Vector3(0, 0, 0), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_TRUE(b.Contains(Vector3(1, 2, 3)));  // faces count
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.5f, 0, 0), Vector3(2, 2, 2))));

    // A box of zero size still counts as the point (1, 1, 1), so growing it keeps that point
    // inside.
    Bounds g(Vector3(1, 1, 1), Vector3::zero);
    g.Encapsulate(Vector3(3, -1, 1));
    EXPECT_EQ(g.min(), Vector3(1, -1, 1));
    EXPECT_EQ(g.max(), Vector3(3, 1, 1));
    // The added box spans (-1, -1, 4) to (1, 1, 6), and only the sides that stick out move g.
    g.Encapsulate(Bounds(Vector3(0, 0, 5), Vector3(2, 2, 2)));
    EXPECT_EQ(g.min(), Vector3(-1, -1, 1));
    EXPECT_EQ(g.max(), Vector3(3, 1, 6));
    // The amount is added to the full size, one unit per side: (4, 2, 5) becomes (6, 4, 7).
    g.Expand(2);
    EXPECT_EQ(g.size(), Vector3(6, 4, 7));
    g.SetMinMax(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(g.center, Vector3::one);
}

TEST(MathBoundsTest, ClosestPointAndDistance) {
    Bounds b(Vector3::zero, Vector3(2, 2, 2));
    EXPECT_EQ(b.ClosestPoint(Vector3(5, 0.5f, -9)), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint(Vector3(0.2f, 0.3f, 0.4f)), Vector3(0.2f, 0.3f, 0.4f));
    // The closest point is (1, 1, 0), leaving gaps of 3 and 4 on x and y.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(4, 5, 0)), 9.0f + 16.0f);
    EXPECT_EQ(b.SqrDistance(Vector3(0.5f, 0, 0)), 0.0f);
}

TEST(MathBoundsTest, IntersectRay) {
    Bounds b(Vector3::zero, Vector3(2, 2, 2));
    struct Case {
        Vector3 origin, dir;
        bool hit;
        float distance;
    };
    // The corner ray meets the box at (-1, -1, 0), 4 units along both x and y, so 4 * sqrt(2) =
    // 5.656854. From the centre the face is 1 away and comes back as -1 while still counting as a
    // hit.
    const Case cases[] = {
        {{-5, 0, 0}, {1, 0, 0}, true, 4},           // straight in
        {{-5, 0, 0}, {-1, 0, 0}, false, 0},         // pointing away
        {{-5, 3, 0}, {1, 0, 0}, false, 0},          // parallel, outside the slab
        {{0, 0, 0}, {0, 1, 0}, true, -1},           // inside: negative, as the engine reports
        {{-5, -5, 0}, {1, 1, 0}, true, 5.656854f},  // through the corner edge
        {{-5, 1, 0}, {1, 0, 0}, true, 4},           // grazing a face
    };
    for (const Case& c : cases) {
        // No row expects 123, so a miss that left d untouched would fail the check against 0.
        float d = 123;
        EXPECT_EQ(b.IntersectRay(Ray(c.origin, c.dir), d), c.hit) << c.origin << c.dir;
        EXPECT_NEAR(d, c.distance, 1e-4f) << c.origin << c.dir;
    }
}

TEST(MathRayTest, DirectionIsNormalised) {
    Ray r(Vector3(1, 0, 0), Vector3(0, 0, 10));
    EXPECT_EQ(r.direction(), Vector3::forward);
    EXPECT_EQ(r.GetPoint(3), Vector3(1, 0, 3));
    r.SetDirection(Vector3(0, -2, 0));
    EXPECT_EQ(r.direction(), Vector3::down);
    EXPECT_EQ(Ray(Vector3::zero, Vector3::zero).direction(), Vector3::zero);
}

TEST(MathPlaneTest, DistancesSidesAndClosestPoints) {
    Plane p(Vector3(0, 2, 0), Vector3(0, 3, 0));  // y = 3, normal up
    EXPECT_EQ(p.normal, Vector3::up);
    // The stored distance is minus the dot product of normal and point, here -(1 * 3).
    EXPECT_EQ(p.distance, -3.0f);
    EXPECT_EQ(p.GetDistanceToPoint(Vector3(5, 10, 1)), 7.0f);
    EXPECT_TRUE(p.GetSide(Vector3(0, 4, 0)));
    // A point exactly on the plane is not on the positive side.
    EXPECT_FALSE(p.GetSide(Vector3(0, 3, 0)));
    EXPECT_TRUE(p.SameSide(Vector3(0, 0, 0), Vector3(9, 1, 9)));
    EXPECT_FALSE(p.SameSide(Vector3(0, 0, 0), Vector3(0, 5, 0)));
    EXPECT_EQ(p.ClosestPointOnPlane(Vector3(1, -2, 4)), Vector3(1, 3, 4));
    EXPECT_EQ(p.flipped().normal, Vector3::down);
    EXPECT_EQ(p.flipped().GetDistanceToPoint(Vector3(0, 10, 0)), -7.0f);
    p.Translate(Vector3(0, 1, 0));
    EXPECT_EQ(p.ClosestPointOnPlane(Vector3::zero), Vector3(0, 4, 0));
}

TEST(MathPlaneTest, ThreePointsAndRaycast) {
    // Left-handed: a -> b -> c clockwise seen from above gives an upward normal.
    Plane p(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_EQ(p.normal, Vector3::up);
    EXPECT_FLOAT_EQ(p.distance, -1.0f);
    struct Case {
        Vector3 origin, dir;
        bool hit;
        float enter;
    };
    // The plane is y = 1. A ray pointing away returns false but still reports the negative
    // distance -4, and a parallel one reports 0. The slanted ray climbs 2 units at 45 degrees, so
    // it travels 2 * sqrt(2) = 2.828427.
    const Case cases[] = {{{0, 5, 0}, {0, -1, 0}, true, 4},
                          {{0, 5, 0}, {0, 1, 0}, false, -4},
                          {{0, 5, 0}, {1, 0, 0}, false, 0},
                          {{0, -1, 0}, {0, 1, 1}, true, 2.828427f}};
    for (const Case& c : cases) {
        float enter = 99;
        EXPECT_EQ(p.Raycast(Ray(c.origin, c.dir), enter), c.hit) << c.origin << c.dir;
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
}

}  // namespace
}  // namespace fox::engine
