/*
 * Exercises the 3D physics world through scene objects: casts and overlaps, falling and bouncing
 * bodies, trigger and collision messages, joints and pending moves. Query tests build colliders
 * and cast at once, so changes to a transform must reach the physics world without a step.
 * Simulation tests advance time in 20 ms steps and then read transforms or the text a recorder
 * component collected. The factories below create one object per collider and return the collider,
 * from which tests reach the object and its body. Distances rest on default shapes reaching half a
 * unit from their centre.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

// Writes the physics messages its object gets as "<kind> <other>".
class ContactRecorder : public MonoBehaviour, public IPhysicsMessages {
    FOX_INLINE_CLASS(ContactRecorder, "Tests.ContactRecorder", MonoBehaviour)
public:
    // Messages are kept in the order they arrive, so a test can compare the whole sequence and
    // catch repeats as well as gaps.
    std::vector<std::string> seen;
    std::vector<Collision> collisions;
    void OnTriggerEnter(Collider& other) override { seen.push_back("TriggerEnter " + other.name()); }
    void OnTriggerExit(Collider& other) override { seen.push_back("TriggerExit " + other.name()); }
    void OnCollisionEnter(const Collision& c) override {
        seen.push_back("CollisionEnter " + c.collider->name());
        // Stored by value, because the reference belongs to the callback while tests read the
        // contacts after the steps have run.
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override {
        seen.push_back("CollisionExit " + c.collider->name());
    }
};

// Base for the tests below, with factories that leave each new object in the scene. A collider
// made here is static until a test adds a Rigidbody to its object.
class PhysicsTest : public EngineTest {
protected:
    template <class T = BoxCollider>
    T* Make(const std::string& name, Vector3 position, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        // Layer and position are set before the collider is added, so it starts out in its final
        // place and layer.
        go->set_layer(layer);
        go->transform()->set_position(position);
        return go->AddComponent<T>();
    }
    BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}, int layer = 0) {
        BoxCollider* box = Make<BoxCollider>(name, position, layer);
        box->set_size(size);
        return box;
    }
    // Peak height after the first bounce of a ball dropped from 5 m onto a floor of the same
    // material.
    float BounceHeight(float bounciness) {
        // The floor's top is at y 0, so the ball's centre rests at its radius, about 0.5, and not
        // at 0.
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20})->set_sharedMaterial(PhysicMaterial{bounciness, 0, 0});
        SphereCollider* ball = Make<SphereCollider>("Ball", {0, 5, 0});
        ball->set_sharedMaterial(PhysicMaterial{bounciness, 0, 0});
        Rigidbody* body = ball->gameObject()->AddComponent<Rigidbody>();
        // The peak is only tracked once the ball has turned upwards, or the 5 m it was dropped
        // from would win. If it never rises the result is 0.
        bool falling = true;
        float peak = 0;
        // 400 steps are 8 seconds. Later bounces are lower and do not change the peak.
        for (int i = 0; i < 400; ++i) {
            step().Step(0.02);
            if (falling && body->velocity().y > 0) falling = false;
            if (!falling) peak = std::max(peak, ball->transform()->position().y);
        }
        return peak;
    }
};

TEST_F(PhysicsTest, RayReportsTheNearestOfTwoBoxes) {
    BoxCollider* near = Box("Near", {0, 0, 5});
    Box("Far", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider, near);
    // The box at z 5 is 1 deep, so its front face is at 4.5 and its normal points back at the ray.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));  // too short
}

TEST_F(PhysicsTest, RaysSkipLayersOutsideTheMaskAndTriggers) {
    Box("OtherLayer", {0, 0, 3}, {1, 1, 1}, 9);
    Box("Trigger", {0, 0, 5})->set_isTrigger(true);
    BoxCollider* wall = Box("Wall", {0, 0, 8});
    // All bits set but the ninth, which hides the nearest box on layer 9.
    const std::int32_t mask = ~(1 << 9);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, mask, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, wall);

    // The command says nothing about triggers, and the batch still passes the one at z 5: batched
    // rays skip triggers, where a plain ray with default settings reports them.
    RaycastCommand command{{0, 0, 0}, {0, 0, 1}, 100, mask};
    RaycastHit batched;
    Physics::RaycastBatch({&command, 1}, {&batched, 1});
    EXPECT_EQ(batched.collider, wall);
    // With the global setting, a plain ray reports the trigger.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, mask));
    EXPECT_EQ(hit.collider->name(), "Trigger");
}

TEST_F(PhysicsTest, BatchedCastFillsMissesAndRefusesUnusableRays) {
    BoxCollider* wall = Box("Wall", {0, 0, 5});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // In order: a hit, a clear miss, a NaN origin, an infinite direction, a NaN length, a zero
    // direction, a negative length and an infinite length. Only the first and the last can hit.
    // The rest must come back as misses without spoiling their neighbours.
    std::vector<RaycastCommand> commands = {
        {{0, 0, 0}, {0, 0, 1}, 10},   {{0, 0, 0}, {0, 1, 0}, 10},  {{nan, 0, 0}, {0, 0, 1}, 10},
        {{0, 0, 0}, {0, 0, inf}, 10}, {{0, 0, 0}, {0, 0, 1}, nan}, {{0, 0, 0}, {0, 0, 0}, 10},
        {{0, 0, 0}, {0, 0, 1}, -1},   {{0, 0, 0}, {0, 0, 1}, inf},
    };
    // Each slot starts with an old hit on the wall at distance 7, so a miss that leaves its slot
    // alone is caught.
    std::vector<RaycastHit> results(commands.size(), RaycastHit{{1, 1, 1}, {1, 1, 1}, 7, wall});
    Physics::RaycastBatch(commands, results);
    EXPECT_EQ(results[0].collider, wall);
    // Runs over rows 1 to 6, leaving out the two that hit.
    for (std::size_t i = 1; i + 1 < results.size(); ++i) {
        EXPECT_EQ(results[i].collider, nullptr) << i;
        EXPECT_EQ(results[i].distance, 0) << i;
    }
    EXPECT_EQ(results.back().collider, wall);  // an infinite length reaches it
    std::vector<RaycastHit> tooFew(1);
    // Results are matched to commands by index, so a shorter output is refused instead of being
    // written past its end.
    EXPECT_THROW(Physics::RaycastBatch(commands, tooFew), std::invalid_argument);
}

TEST_F(PhysicsTest, ThinSphereCastStopsAtAWall) {
    BoxCollider* wall = Box("Wall", {0, 1, 10}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.05f, {0, 0, 1}, hit, 50));
    EXPECT_EQ(hit.collider, wall);
    // The distance is how far the centre travels: the face is at 9.5 and the sphere touches it one
    // radius earlier, at 9.45. The contact point lies on the face itself.
    EXPECT_NEAR(hit.distance, 9.45f, 1e-2f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-2f);
    // 9.0 plus the radius reaches only z 9.05, short of the wall.
    EXPECT_FALSE(Physics::SphereCast({0, 1, 0}, 0.05f, {0, 0, 1}, hit, 9.0f));
}

TEST_F(PhysicsTest, OverlapSphereFindsWhatItTouches) {
    BoxCollider* a = Box("A", {0, 0, 0});
    Box("B", {5, 0, 0});
    Make<SphereCollider>("C", {0, 1.2f, 0}, 9);
    // The query sphere spans y 0.1 to 1.1. It reaches box A, whose top is at 0.5, and sphere C,
    // whose lowest point is at 0.7, but the mask hides C.
    std::vector<Collider*> found = Physics::OverlapSphere({0, 0.6f, 0}, 0.5f, ~(1 << 9));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], a);
    EXPECT_EQ(Physics::OverlapSphere({0, 0.6f, 0}, 0.5f).size(), 2u);
}

// Rays test what they meet nearest first and stop past their nearest hit: whatever the order the
// shapes were made in, a box the ray crosses without touching its shape, and one beyond the hit.
TEST_F(PhysicsTest, RaysFindTheNearestShapeAmongManyOnTheirWay) {
    Make<SphereCollider>("Far", {0, 0, 30}, 1)->set_radius(1);
    // The centre is about 0.64 off the z axis, more than the radius of 0.5, so the ray misses the
    // sphere. Its bounding box starts at -0.05 on x and y, so the ray does cross that.
    Make<SphereCollider>("Grazed", {0.45f, 0.45f, 5})->set_radius(0.5f);
    Box("Near", {0, 0, 10});
    Box("Behind", {0, 0, -10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider->name(), "Near");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // The mask leaves only layer 1, so the nearer boxes no longer count and the sphere is met at
    // 30 - 1 = 29.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 1));
    EXPECT_EQ(hit.collider->name(), "Far");
    EXPECT_NEAR(hit.distance, 29.0f, 1e-3f);
    // Moved onto the sphere's centre line, the same ray now hits it at 5 - 0.5.
    ASSERT_TRUE(Physics::Raycast({0.45f, 0.45f, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider->name(), "Grazed");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformsAndEnabledFlag) {
    BoxCollider* box = Box("Box", {0, 0, 5});
    // No step runs between this move and the ray, so the query itself has to see the new pose.
    box->transform()->set_position({0, 0, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    // Scaling z by 4 makes the box 4 deep, which brings its front face from 19.5 to 18.
    box->transform()->set_localScale({1, 1, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 18.0f, 1e-3f);
    box->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
    box->set_enabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
    // Unlike a plain Destroy, this takes effect at once, so the next ray already misses.
    Object::DestroyImmediate(box->gameObject());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
}

// The world keeps the poses it gave Bullet and skips colliders whose chain did not move: a move
// of any parent, a new parent, or a scale up the chain must still reach the collider.
TEST_F(PhysicsTest, CollidersFollowMovesAndChangesUpTheirParentChain) {
    GameObject* top = GameObject::Create("Top");
    GameObject* middle = GameObject::Create("Middle", top->transform());
    BoxCollider* box = Make<BoxCollider>("Box", {0, 0, 5});
    // Passing false keeps the local pose instead of the world pose, so the box's place depends on
    // its parents from here on.
    box->transform()->SetParent(middle->transform(), false);
    box->transform()->set_localPosition({0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // Only the grandparent moves. The box's own local values stay as they were, yet it must be
    // found at z 15.
    top->transform()->set_localPosition({0, 0, 10});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-3f);
    // The box is now centred at 10 + 5 * 2 = 20 and reaches 1 to each side, so its face is at 19.
    middle->transform()->set_localScale({1, 1, 2});  // the box doubles in depth and in distance
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 19.0f, 1e-3f);
    // Another chain, whatever its counts add up to.
    GameObject* other = GameObject::Create("Other");
    other->transform()->set_localPosition({0, 0, 30});
    // The local offset of 5 is kept under the new parent: 30 + 5 - 0.5 = 34.5.
    box->transform()->SetParent(other->transform(), false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 34.5f, 1e-3f);
    // Moving the former ancestor must have no effect, which would fail if the box were still tied
    // to its old chain.
    top->transform()->set_localPosition({0, 0, 0});  // no longer above the box
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 34.5f, 1e-3f);
    other->transform()->set_localRotation(Quaternion::Euler(0, 90, 0));  // about its own place
    // With its old offset the turn would have swung the box to x 5, off the ray. At the parent's
    // centre a cube looks the same after a quarter turn, so the face is at 29.5.
    box->transform()->set_localPosition({0, 0, 0});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
}

TEST_F(PhysicsTest, ShapesOfEveryKindAreHit) {
    Make<SphereCollider>("Sphere", {0, 0, 5})->set_radius(1);
    CapsuleCollider* capsule = Make<CapsuleCollider>("Capsule", {3, 0, 5});
    // A height of 4 includes both round ends, so the capsule reaches from y -2 to 2 and y 1.9 lies
    // in the upper one.
    capsule->set_height(4);
    MeshCollider* mesh = Make<MeshCollider>("Mesh", {6, 0, 5});
    // The same triangle is given in both windings, so the hit does not depend on which side the
    // ray comes from.
    mesh->SetMesh({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({3, 1.9f, 0}, {0, 0, 1}, hit, 100));  // within the upper cap
    EXPECT_EQ(hit.collider, capsule);
    ASSERT_TRUE(Physics::Raycast({6, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    // Index 1 points past the single vertex, and SetMesh must refuse it before the shape is used.
    EXPECT_THROW(mesh->SetMesh({{0, 0, 0}}, {0, 0, 1}), std::invalid_argument);
}

TEST_F(PhysicsTest, DynamicSphereFallsAndBouncesByItsMaterial) {
    // Without bounce the centre should not get much above the resting height of about 0.5.
    EXPECT_LT(BounceHeight(0), 0.6f);  // comes to rest on the floor
}

TEST_F(PhysicsTest, BouncySphereRisesAgain) {
    EXPECT_GT(BounceHeight(0.9f), 3.0f);
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughAndBodiesWithoutGravityFloat) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, 8);
    Physics::IgnoreLayerCollision(8, 9);
    // The pair is unordered: set as (8, 9), it reads back as (9, 8).
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    SphereCollider* ghost = Make<SphereCollider>("Ghost", {0, 2, 0}, 9);
    ghost->gameObject()->AddComponent<Rigidbody>();
    SphereCollider* floating = Make<SphereCollider>("Floating", {3, 2, 0});
    floating->gameObject()->AddComponent<Rigidbody>()->set_useGravity(false);
    step().RunFor(2, 0.02);
    // Two seconds of free fall cover about 19.6 m, so a ghost that goes through the floor ends far
    // below -5, while one the floor stopped would stay above 0.
    EXPECT_LT(ghost->transform()->position().y, -5.0f);
    EXPECT_NEAR(floating->transform()->position().y, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, VelocityAndForcesMoveABody) {
    // Without gravity the two pushes are the only cause of motion, and position is simply velocity
    // times time.
    Physics::set_gravity({0, 0, 0});
    SphereCollider* ball = Make<SphereCollider>("Ball", {0, 0, 0});
    Rigidbody* body = ball->gameObject()->AddComponent<Rigidbody>();
    body->set_mass(2);
    body->AddForce({4, 0, 0}, ForceMode::Impulse);  // 2 m/s
    // VelocityChange ignores the mass of 2, so z gains the full 1 m/s, while the impulse of 4 is
    // divided by it.
    body->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    // The new velocity can be read before any step has run.
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-5f);
    step().RunFor(1, 0.02);
    EXPECT_NEAR(ball->transform()->position().x, 2.0f, 0.05f);
    EXPECT_NEAR(ball->transform()->position().z, 1.0f, 0.05f);
    body->set_collisionDetectionMode(CollisionDetectionMode::ContinuousSpeculative);
    body->set_interpolation(RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode::ContinuousSpeculative);
}

TEST_F(PhysicsTest, KinematicBodyThroughATriggerEntersAndExitsOnce) {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->set_isTrigger(true);
    auto* zoneSeen = zone->gameObject()->AddComponent<ContactRecorder>();
    SphereCollider* mover = Make<SphereCollider>("Mover", {5, 0, 0});
    mover->gameObject()->AddComponent<Rigidbody>()->set_isKinematic(true);
    auto* moverSeen = mover->gameObject()->AddComponent<ContactRecorder>();
    // Nothing may be reported while the two are still apart, which also shows that creating them
    // sends no message.
    step().StepFrames(5, 0.02);
    EXPECT_TRUE(zoneSeen->seen.empty());
    // The mover now lies inside the zone, which spans -1 to 1, and stays for five frames. A second
    // enter message in that time would break the comparison below.
    mover->transform()->set_position({0.5f, 0, 0});
    step().StepFrames(5, 0.02);
    mover->transform()->set_position({5, 0, 0});
    step().StepFrames(5, 0.02);
    // Both objects get the pair of messages, although only the mover has a body.
    EXPECT_EQ(zoneSeen->seen, (Lines{"TriggerEnter Mover", "TriggerExit Mover"}));
    EXPECT_EQ(moverSeen->seen, (Lines{"TriggerEnter Zone", "TriggerExit Zone"}));
}

TEST_F(PhysicsTest, CollisionEnterCarriesItsFirstContactPoint) {
    BoxCollider* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* floorSeen = floor->gameObject()->AddComponent<ContactRecorder>();
    // The ball's lowest point is at 0.5, so it drops half a metre and lands within the 1.5 s. With
    // x at 2, the contact point can be told apart from the floor's own centre.
    SphereCollider* ball = Make<SphereCollider>("Ball", {2, 1, 0});
    ball->gameObject()->AddComponent<Rigidbody>();
    auto* ballSeen = ball->gameObject()->AddComponent<ContactRecorder>();
    step().RunFor(1.5, 0.02);
    // One entry means the ball stayed in contact after landing and did not bounce into a second
    // collision.
    ASSERT_EQ(ballSeen->collisions.size(), 1u);
    const Collision& c = ballSeen->collisions[0];
    EXPECT_EQ(c.collider, floor);
    EXPECT_EQ(c.gameObject, floor->gameObject());
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.GetContact(0).point.x, 2.0f, 0.05f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);  // towards the ball
    EXPECT_EQ(c.GetContact(0).thisCollider, ball);
    ASSERT_EQ(floorSeen->collisions.size(), 1u);
    // Each side gets the contact from its own view, so the floor's normal is the reverse of the
    // ball's.
    EXPECT_NEAR(floorSeen->collisions[0].GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(floorSeen->collisions[0].rigidbody, ball->attachedRigidbody());
    // Lifting the ball by its transform must end the contact, and the exit message comes with the
    // steps that follow.
    ball->transform()->set_position({2, 5, 0});
    step().StepFrames(2, 0.02);
    EXPECT_EQ(ballSeen->seen, (Lines{"CollisionEnter Floor", "CollisionExit Floor"}));
}

TEST_F(PhysicsTest, DestroyedJointFreesItsBody) {
    BoxCollider* anchor = Box("Anchor", {0, 5, 0});
    anchor->gameObject()->AddComponent<Rigidbody>()->set_isKinematic(true);
    SphereCollider* bob = Make<SphereCollider>("Bob", {0, 3.5f, 0});
    bob->set_radius(0.25f);
    bob->gameObject()->AddComponent<Rigidbody>();
    auto* joint = bob->gameObject()->AddComponent<CharacterJoint>();
    joint->set_connectedBody(anchor->attachedRigidbody());
    // The anchor is in the bob's own space: 3.5 + 1 puts it at y 4.5, the lower face of the anchor
    // box.
    joint->set_anchor({0, 1, 0});
    step().RunFor(1, 0.02);
    EXPECT_GT(bob->transform()->position().y, 3.0f);  // held
    Object::Destroy(joint);
    step().RunFor(1, 0.02);
    // A second of free fall covers about 4.9 m, enough to take the bob from 3.5 to below 0, which
    // the joint would have prevented.
    EXPECT_LT(bob->transform()->position().y, 0.0f);  // falls freely
}

TEST_F(PhysicsTest, JointWithoutConnectedBodyHoldsToTheWorld) {
    SphereCollider* bob = Make<SphereCollider>("Bob", {0, 3.5f, 0});
    bob->gameObject()->AddComponent<Rigidbody>();
    // With no connected body the joint holds the bob to the world at the point where its anchor
    // starts, y 4.5.
    bob->gameObject()->AddComponent<CharacterJoint>()->set_anchor({0, 1, 0});
    step().RunFor(1, 0.02);
    EXPECT_GT(bob->transform()->position().y, 3.0f);
    EXPECT_NEAR(bob->transform()->TransformPoint({0, 1, 0}).y, 4.5f, 0.05f);  // hangs from its anchor
}

TEST_F(PhysicsTest, LosingTheConnectedBodyFreesTheJointedOne) {
    BoxCollider* anchor = Box("Anchor", {0, 5, 0});
    anchor->gameObject()->AddComponent<Rigidbody>()->set_isKinematic(true);
    SphereCollider* bob = Make<SphereCollider>("Bob", {0, 3.5f, 0});
    bob->gameObject()->AddComponent<Rigidbody>();
    bob->gameObject()->AddComponent<CharacterJoint>()->set_connectedBody(anchor->attachedRigidbody());
    step().RunFor(0.5, 0.02);
    // A joint whose connected body is destroyed must let go. It must not fall back to holding the
    // world, as one that never had a connected body does.
    Object::DestroyImmediate(anchor->gameObject());
    step().RunFor(1, 0.02);
    EXPECT_LT(bob->transform()->position().y, 0.0f);
}

TEST_F(PhysicsTest, ABodyDestroyedAloneLeavesAStaticCollider) {
    SphereCollider* ball = Make<SphereCollider>("Ball", {0, 5, 0});
    Rigidbody* body = ball->gameObject()->AddComponent<Rigidbody>();
    // The ball is already falling when its body goes, so any motion left over would show in the
    // heights compared below.
    step().RunFor(0.2, 0.02);
    Object::Destroy(body);
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20));  // still there this frame
    step().RunFor(0.5, 0.02);
    const float y = ball->transform()->position().y;
    step().RunFor(0.5, 0.02);
    // Exact equality is meant here: a static collider does not move at all between steps.
    EXPECT_EQ(ball->transform()->position().y, y);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 20));
    // The collider outlives its body and can still be hit where the ball stopped.
    EXPECT_EQ(hit.collider, ball);
}

TEST_F(PhysicsTest, MovesWaitForTheNextStepAndCarryTheBodyThere) {
    Box("Wall", {0, 0, 10});
    SphereCollider* mover = Make<SphereCollider>("Mover", {0, 0, 0});
    Rigidbody* body = mover->gameObject()->AddComponent<Rigidbody>();
    // A kinematic body is not moved by gravity, so the requested pose is the only thing that
    // changes it.
    body->set_isKinematic(true);
    body->MovePosition({1, 2, 3});
    body->MovePosition({0, 0, 10});  // the last asked wins
    body->MoveRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(body->hasPendingMove());
    // Asking for a move changes nothing yet, and the old position stays readable until the step.
    EXPECT_EQ(body->position(), Vector3(0, 0, 0));
    step().Step(0.02);
    EXPECT_FALSE(body->hasPendingMove());
    EXPECT_EQ(body->position(), Vector3(0, 0, 10));
    EXPECT_NEAR(body->rotation().eulerAngles().y, 90.0f, 1e-3f);
    // The simulation sees the body where it was moved.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 0.1f).size(), 2u);

    // A body destroyed with a move pending is forgotten by the step.
    body->MovePosition({5, 5, 5});
    // Only the body goes. Its object and collider stay, so the transform can show that the pending
    // move to (5, 5, 5) was dropped.
    Object::DestroyImmediate(body);
    step().Step(0.02);
    EXPECT_EQ(mover->transform()->position(), Vector3(0, 0, 10));
}

}  // namespace
}  // namespace fox::engine::testing
