/*
 * Drives a capsule-shaped character over boxes and checks where it ends up. The fixture builds a
 * floor and one controller, and the tests add walls, ramps or ledges before walking. Each walk
 * lets time pass through the step driver and then moves the character, so distances follow from
 * speed times frames times 0.02 s. Most tests first walk at zero speed to let the character drop
 * onto the floor, because it starts half a metre up. Second obstacles sit in another z lane, and
 * the character is placed there by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

class CharacterControllerTest : public EngineTest {
protected:
    CharacterControllerTest() {
        // Centred at y -0.5 and 1 thick, the floor has its top at y 0.
        Box({0, -0.5f, 0}, {40, 1, 40});
        GameObject* go = GameObject::Create("Unit");
        go->transform()->set_position({0, 0.5f, 0});
        cc = go->AddComponent<CharacterController>();
        // With the centre at 0.9 and a height of 1.8, the capsule's lowest point is at the
        // transform's own position. Standing on the floor therefore reads as y near 0.
        cc->set_center({0, 0.9f, 0});
        cc->set_height(1.8f);
        cc->set_radius(0.3f);
    }
    BoxCollider* Box(Vector3 position, Vector3 size, Quaternion rotation = Quaternion::identity) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->set_position(position);
        go->transform()->set_rotation(rotation);
        BoxCollider* box = go->AddComponent<BoxCollider>();
        box->set_size(size);
        return box;
    }
    // Frames of SimpleMove at `speed`, one per 20 ms frame.
    void Walk(Vector3 speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Time advances before the move, so each SimpleMove belongs to a new frame.
            step().Step(0.02);
            cc->SimpleMove(speed);
        }
    }
    Vector3 Position() const { return cc->transform()->position(); }

    CharacterController* cc = nullptr;
};

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndStandsStill) {
    Walk({0, 0, 0}, 60);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Position().y, 0.0f, 0.02f);
    const Vector3 rest = Position();
    Walk({0, 0, 0}, 5);
    EXPECT_EQ(Position(), rest);
    EXPECT_EQ(cc->velocity(), Vector3::zero);
}

TEST_F(CharacterControllerTest, WalksAtItsSpeedAndReportsItsVelocity) {
    Walk({0, 0, 0}, 60);
    // 50 frames of 20 ms at 2 m/s cover 2 m.
    Walk({2, 0, 0}, 50);
    EXPECT_NEAR(Position().x, 2.0f, 0.01f);
    EXPECT_NEAR(cc->velocity().x, 2.0f, 0.01f);
    EXPECT_NEAR(cc->velocity().y, 0.0f, 0.01f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, StopsAtAWallAndSlidesAlongIt) {
    Box({3, 1, 0}, {1, 2, 10});
    Walk({0, 0, 0}, 60);
    // Three seconds would carry it to x 6 and z 3 in the open. The wall stops the x part, and z
    // beyond 2 shows that the rest of the motion survives as a slide.
    Walk({2, 0, 1}, 150);
    // The wall's face is at x 2.5: the capsule's side stays off it by its radius.
    EXPECT_NEAR(Position().x, 2.5f - 0.3f, 0.03f);
    EXPECT_GT(Position().z, 2.0f);
    EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
}

TEST_F(CharacterControllerTest, ClimbsAThirtyDegreeRampButNotASixtyDegreeOne) {
    // A ramp rising along +x from x 2.
    auto ramp = [&](float degrees, float z) {
        const float rad = degrees * 3.14159265f / 180.0f;
        const float half = 5;
        // The centre lies half a length up the slope from x 2, then half the thickness down along
        // the surface normal. That puts the lower edge of the top face exactly at (2, 0), level
        // with the floor.
        Box({2 + half * std::cos(rad) + 0.25f * std::sin(rad), half * std::sin(rad) - 0.25f * std::cos(rad),
             z},
            {10, 0.5f, 4}, Quaternion::Euler(0, 0, degrees));
    };
    ramp(30, 0);
    Walk({0, 0, 0}, 60);
    Walk({2, 0, 0}, 100);
    // The expected height follows from how far it got: at x 4 it is 2 * tan(30) = 1.155.
    const float rise = (Position().x - 2) * std::tan(30 * 3.14159265f / 180.0f);
    EXPECT_GT(Position().x, 3.9f);
    EXPECT_NEAR(Position().y, rise, 0.15f);

    // The first ramp covers z -2 to 2, so the lane at z 10 is free for the steep one.
    cc->transform()->set_position({0, 0.5f, 10});
    ramp(60, 10);
    Walk({0, 0, 0}, 60);
    Walk({2, 0, 0}, 100);
    EXPECT_LT(Position().x, 2.3f);
    EXPECT_LT(Position().y, 0.4f);
}

TEST_F(CharacterControllerTest, StepsOverALowLedgeOnly) {
    Box({3, 0.1f, 0}, {2, 0.2f, 4});
    Box({3, 0.5f, 6}, {2, 1.0f, 4});
    Walk({0, 0, 0}, 60);
    // 1.5 s at 2 m/s ends near x 3, on top of the low box, which spans x 2 to 4.
    Walk({2, 0, 0}, 75);
    EXPECT_NEAR(Position().y, 0.2f, 0.03f);
    EXPECT_GT(Position().x, 2.5f);

    cc->transform()->set_position({0, 0.5f, 6});
    Walk({0, 0, 0}, 60);
    Walk({2, 0, 0}, 75);
    // The tall box starts at x 2, so the capsule's axis stays a radius short of it, with 0.03 to
    // spare.
    EXPECT_LT(Position().x, 2.0f - 0.3f + 0.03f);
}

TEST_F(CharacterControllerTest, ADisabledControllerAndDynamicBodiesDoNotTakePart) {
    Walk({0, 0, 0}, 60);
    const Vector3 rest = Position();
    cc->set_enabled(false);
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(Position(), rest);
    cc->set_enabled(true);
    // The crate spans x 0.75 to 1.25, right in the path of the 2 m move. Being neither kinematic
    // nor static, it must not block the controller, which covers the whole distance.
    BoxCollider* crate = Box({1, 0.5f, 0}, {0.5f, 1, 4});
    crate->gameObject()->AddComponent<Rigidbody>()->set_isKinematic(false);
    crate->gameObject()->GetComponent<Rigidbody>()->set_useGravity(false);
    cc->Move({2, 0, 0});
    EXPECT_NEAR(Position().x, rest.x + 2, 1e-4f);
}

}  // namespace
}  // namespace fox::engine::testing
