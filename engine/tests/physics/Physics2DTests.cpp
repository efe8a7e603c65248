/*
 * Checks ray casts against 2D box and polygon colliders placed through ordinary 3D transforms.
 * Colliders are created, moved, offset or disabled and then queried straight away, with no
 * simulation step between. Expected distances come from the edge positions, and the fraction is
 * that distance over the length asked for.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

class Physics2DTest : public EngineTest {
protected:
    static BoxCollider2D* Box(Vector2 at, Vector2 size, int layer = 0) {
        GameObject* go = GameObject::Create("Box");
        go->set_layer(layer);
        // The depth of 7 must play no part, since 2D queries look at x and y only.
        go->transform()->set_position({at.x, at.y, 7});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->set_size(size);
        return box;
    }
};

TEST_F(Physics2DTest, RaysReportTheNearestEdgeAndTheFractionOfTheirLength) {
    BoxCollider2D* near = Box({0, 2}, {2, 2});
    Box({0, 6}, {2, 2});
    // The direction is 3 long but only its heading counts. From y -2 to the lower edge at y 1 is 3
    // units, and 3 of 8 is the fraction.
    const RaycastHit2D up = Physics2D::Raycast({0, -2}, {0, 3}, 8.0f);
    ASSERT_TRUE(up);
    EXPECT_EQ(up.collider, near);
    EXPECT_FLOAT_EQ(up.distance, 3.0f);
    EXPECT_FLOAT_EQ(up.fraction, 3.0f / 8.0f);
    EXPECT_EQ(up.point, Vector2(0, 1));
    EXPECT_EQ(up.normal, Vector2(0, -1));

    // The lower edge is 3 away, so 2.9 falls short, and x 1.5 passes a box that ends at x 1. The
    // mask 1 << 3 leaves out layer 0, and a zero direction misses instead of failing.
    const struct {
        const char* what;
        Vector2 origin, direction;
        float distance;
        std::int32_t mask;
        bool hits;
    } rows[] = {
        {"too short", {0, -2}, {0, 1}, 2.9f, -1, false},
        {"beside", {1.5f, -2}, {0, 1}, 10, -1, false},
        {"away", {0, -2}, {0, -1}, 10, -1, false},
        {"other layers", {0, -2}, {0, 1}, 10, 1 << 3, false},
        {"no direction", {0, -2}, {0, 0}, 10, -1, false},
        {"unbounded", {0, -2}, {0, 1}, std::numeric_limits<float>::infinity(), -1, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(static_cast<bool>(Physics2D::Raycast(row.origin, row.direction, row.distance, row.mask)),
                  row.hits)
            << row.what;

    // From inside: at once; a disabled or inactive shape is not there.
    const RaycastHit2D inside = Physics2D::Raycast({0, 2}, {1, 0}, 4.0f);
    EXPECT_EQ(inside.collider, near);
    EXPECT_EQ(inside.fraction, 0.0f);
    near->set_enabled(false);
    // The ray goes on to the second box, whose lower edge at y 5 is within reach.
    EXPECT_NE(Physics2D::Raycast({0, -2}, {0, 1}, 8.0f).collider, near);
}

TEST_F(Physics2DTest, PolygonsFollowTheirTransformAndMayBeConcave) {
    GameObject* go = GameObject::Create("Polygon");
    auto* polygon = go->AddComponent<PolygonCollider2D>();
    // A U open at the top: a ray down its middle passes the gap and meets the floor.
    polygon->set_points({{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}});
    // Moving the object after the points are set must carry the outline along, so the ray is cast
    // at x 10.
    go->transform()->set_position({10, 0, 0});
    const RaycastHit2D down = Physics2D::Raycast({10, 5}, {0, -1}, 5.0f);
    ASSERT_TRUE(down);
    // From y 5 to the floor of the U at y 1 is 4, and 4 / 5 gives 0.8.
    EXPECT_FLOAT_EQ(down.distance, 4.0f);
    EXPECT_FLOAT_EQ(down.fraction, 0.8f);
    EXPECT_EQ(down.normal, Vector2(0, 1));
    EXPECT_FALSE(Physics2D::Raycast({10, 2}, {0, 1}, 5.0f));  // inside the gap, looking out
    // The offset drops the whole outline so that its highest points are at y -7, far below where
    // the ray ends.
    polygon->set_offset({0, -10});
    EXPECT_FALSE(Physics2D::Raycast({10, 5}, {0, -1}, 5.0f));
}

}  // namespace
}  // namespace fox::engine::testing
