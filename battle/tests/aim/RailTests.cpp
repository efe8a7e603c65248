/*
 * Tests the geometry of an aiming rail and the weight-driven hand-over of an item between its
 * parent and a bone. The rail tests use a fixed vertical segment and compare the points returned
 * for planes, rays and fractions with values worked out by hand. The weight tests write an
 * animator parameter, run the sync by hand and look at the item's pose, parent and active state,
 * and at the weights reported through the callback. The sync works on an item after a push and
 * until it is disposed.
 */
#include <gtest/gtest.h>

#include "battle/common/aim/AimTargetViews.h"
#include "battle/common/aim/BaseRail.h"
#include "battle/common/aim/ItemToBoneWeightSync.h"
#include "battle/common/aim/ParentTransformUpdateMonoProcessor.h"
#include "battle/common/units/UnitViews.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::battle::aim {
namespace {

// A vertical rail on the y axis from 1 to 3, so its length is 2 and its middle is at y = 2; the
// expected points in the tests follow from these numbers.
class RailTest : public engine::testing::EngineTest {
protected:
    RailTest() {
        auto* object = engine::GameObject::Create("Rail");
        rail_ = object->AddComponent<BaseRail>();
        auto* start = engine::GameObject::Create("Start", object->transform());
        auto* end = engine::GameObject::Create("End", object->transform());
        start->transform()->set_position({0, 1, 0});
        end->transform()->set_position({0, 3, 0});
        rail_->RailStart = start->transform();
        rail_->RailEnd = end->transform();
        // Called once both ends are assigned and placed; the length and middle read by the tests
        // depend on those positions.
        rail_->OnValidate();
    }
    BaseRail* rail_ = nullptr;
};

void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(RailTest, PlanecastGivesTheCrossingOrTheNearestEnd) {
    EXPECT_FLOAT_EQ(rail_->Length(), 2.0f);
    // A plane facing up through height 2.5 cuts the rail at y = 2.5; the x and z of the plane's
    // point do not matter.
    ExpectNear(rail_->Planecast({5, 2.5f, 5}, engine::Vector3::up), {0, 2.5f, 0});
    ExpectNear(rail_->Planecast({5, 9, 5}, engine::Vector3::up), {0, 3, 0});     // beyond the end
    ExpectNear(rail_->Planecast({5, -4, 5}, engine::Vector3::up), {0, 1, 0});    // behind the start
    // A plane facing right holds the rail's direction, so there is no single crossing and the
    // middle is the answer.
    ExpectNear(rail_->Planecast({5, 2, 5}, engine::Vector3::right), {0, 2, 0});  // parallel: the middle
}

TEST_F(RailTest, RaycastStaysWithinHalfTheRailOfItsMiddle) {
    ExpectNear(rail_->MidPoint(), {0, 2, 0});
    // Level views at several heights and slopes: never past the ends.
    for (float height : {-50.0f, 0.0f, 1.5f, 2.7f, 60.0f})
        for (float slope : {-0.8f, 0.0f, 0.3f}) {
            // The slope is put into a unit direction, so the rays differ in angle and not in
            // length.
            const engine::Vector3 p =
                rail_->Raycast({0, height, -10}, engine::Vector3{0, slope, 1}.normalized());
            // Half of the length 2 is 1, so a point within 1 of the middle at y = 2 lies between
            // the ends at 1 and 3.
            EXPECT_LE(std::abs(p.y - 2.0f), 1.0f + 1e-4f);
            EXPECT_NEAR(p.x, 0.0f, 1e-4f);
        }
    ExpectNear(rail_->Raycast({0, 2.5f, -10}, {0, 0, 1}), {0, 2.5f, 0});
    // This ray passes one unit beside the rail without touching it, yet the result is on the rail
    // at the ray's height.
    ExpectNear(rail_->Raycast({1, 2.5f, -10}, engine::Vector3{0, 0, 1}), {0, 2.5f, 0});
}

TEST_F(RailTest, ARailAlongTheViewGivesItsMiddle) {
    // Seen from straight below the rail runs along the view to its middle.
    ExpectNear(rail_->Raycast({0, -5, 0}, {0, 1, 0}), {0, 2, 0});
    // Nearly parallel counts as parallel too: a direction tilted by 0.05 still gives the middle
    // and not some far crossing.
    ExpectNear(rail_->Raycast({0.1f, -5, 0}, engine::Vector3{0, 1, 0.05f}.normalized()), {0, 2, 0});
    // The fraction is clamped: 2 gives the end, while 0.25 gives 1 + 0.25 * 2 = 1.5.
    ExpectNear(rail_->GetLerpPoint(2), {0, 3, 0});
    ExpectNear(rail_->GetLerpPoint(0.25f), {0, 1.5f, 0});
}

TEST_F(RailTest, TheMiddleFollowsItsTwoTransformsOnThePhysicsStep) {
    auto* follower = engine::GameObject::Create("Middle")->AddComponent<MiddleFollowView>();
    follower->_Transforms = {rail_->RailStart, rail_->RailEnd};
    rail_->RailEnd->set_position({4, 3, 0});
    // The follower moves on the physics step, so time has to run first. The mean of (0, 1, 0) and
    // (4, 3, 0) is then (2, 2, 0).
    step().RunFor(0.1);
    ExpectNear(follower->transform()->position(), {2, 2, 0});
    const CachedTransform cached = CachedTransform::CacheGlobal(*follower->transform());
    ExpectNear(cached.Position, {2, 2, 0});
    ExpectNear(cached.HostPosition, {0, 0, 0});
}

}  // namespace
}  // namespace fox::battle::aim

namespace fox::battle::aim {
namespace {

class TestBoneView final : public core::View {
    FOX_INLINE_CLASS(TestBoneView, "Tests.Aim.TestBoneView", core::View)
};
class TestItemView final : public core::View {
    FOX_INLINE_CLASS(TestItemView, "Tests.Aim.TestItemView", core::View)
};
using TestSyncBase = ItemToBoneWeightSync<TestBoneView, TestItemView>;
// Counts the calls of the dispose hook, which lets a test tell a repeated dispose that did nothing
// from one that ran again.
class TestSync final : public TestSyncBase {
    FOX_INLINE_CLASS(TestSync, "Tests.Aim.TestSync", TestSyncBase)
public:
    int disposed = 0;

protected:
    void PostDispose() override { ++disposed; }
};

class WeightSyncTest : public engine::testing::EngineTest {
protected:
    // The bone is at y = 2 and the parent at the origin, so the item's height divided by 2 is the
    // weight in effect. The item starts as a child of the parent, and each test pushes it itself.
    WeightSyncTest() {
        auto* body = engine::GameObject::Create("Body");
        animator_ = body->AddComponent<engine::Animator>();
        animator_->AddParameter("IKWeight", engine::AnimatorControllerParameterType::Float);
        sync_ = body->AddComponent<TestSync>();
        sync_->_Animator = animator_;
        auto* bone = engine::GameObject::Create("Bone");
        bone->transform()->set_position({0, 2, 0});
        sync_->_BoneView = bone->AddComponent<TestBoneView>();
        parent_ = engine::GameObject::Create("Parent")->transform();
        item_ = engine::GameObject::Create("Item", parent_)->AddComponent<TestItemView>();
        sync_->OnWeightChanged.Add([this](float w) { reported_.push_back(w); });
        step().Step();
    }
    // Sets the parameter and syncs at once, so a test controls the exact series of weights without
    // running frames between them.
    void Weight(float w) {
        animator_->SetFloat("IKWeight", w);
        sync_->UpdateIKSync();
    }

    engine::Animator* animator_ = nullptr;
    TestSync* sync_ = nullptr;
    engine::Transform* parent_ = nullptr;
    TestItemView* item_ = nullptr;
    std::vector<float> reported_;
};

TEST_F(WeightSyncTest, TheEndsOfTheCurveAreReportedOnceEachInTurn) {
    sync_->Push(item_, parent_);
    EXPECT_FALSE(sync_->Disposed());
    // The first 1 is reported. The dip to 0.7 and the return to 1 are not, because 0 has not been
    // reached since. Then 0 is reported, its repeat is silent, and the last 1 counts again.
    for (float w : {0.5f, 1.0f, 0.7f, 1.0f, 0.3f, 0.0f, 0.0f, 1.0f}) Weight(w);
    EXPECT_EQ(reported_, (std::vector<float>{1.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(item_->transform()->position().y, 2.0f);
    Weight(0.25f);
    // A quarter of the way from the parent at 0 to the bone at 2 is 0.5.
    EXPECT_FLOAT_EQ(item_->transform()->position().y, 0.5f);
    EXPECT_FLOAT_EQ(sync_->Bec(), 0.25f);
}

TEST_F(WeightSyncTest, DisposingTwicePutsTheItemBackOnce) {
    sync_->Push(item_, parent_);
    Weight(1);
    sync_->Dispose();
    EXPECT_FLOAT_EQ(item_->transform()->position().y, 0.0f);
    // Moved by hand after the first dispose, so a second put-back would show as a height of 0
    // instead of 5.
    item_->transform()->set_position({0, 5, 0});
    sync_->Dispose();
    EXPECT_EQ(sync_->disposed, 1);
    EXPECT_FLOAT_EQ(item_->transform()->position().y, 5.0f);
    // A push without an item leaves the sync disposed, so callers may pass null to mean that
    // nothing is held.
    sync_->Push(nullptr, parent_);  // nothing to sync
    EXPECT_TRUE(sync_->Disposed());
}

TEST_F(WeightSyncTest, TheParentProcessorHandsTheItemOverWholeOnceTheWeightIsAllButOne) {
    auto* processor = sync_->gameObject()->AddComponent<ParentTransformUpdateMonoProcessor>();
    sync_->_Processor = processor;
    auto* bone = sync_->_BoneView->transform();
    auto* ragdoll = bone->gameObject()->AddComponent<RagdollBoneView>();
    auto* collider = item_->gameObject()->AddComponent<engine::BoxCollider>();
    sync_->_DisabledInRoot = true;
    sync_->Push(item_, parent_);
    // The offset of 0.5 is a marker: it survives as long as the item is not handed over and
    // becomes zero when it is.
    item_->transform()->set_localPosition({0, 0.5f, 0});

    // The two weights lie on either side of the hand-over threshold: 0.998 leaves the item with
    // its parent, 0.9995 makes it a child of the bone.
    Weight(0.998f);
    EXPECT_EQ(item_->transform()->parent(), parent_) << "0.998 is not in the bone";
    EXPECT_FLOAT_EQ(item_->transform()->localPosition().y, 0.5f) << "no hand-over, no reset";
    Weight(0.9995f);
    EXPECT_EQ(item_->transform()->parent(), bone);
    EXPECT_EQ(item_->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_TRUE(item_->gameObject()->activeSelf());
    // The hand-over also gives the item's collider to the ragdoll view on the bone.
    EXPECT_EQ(ragdoll->BoneCollider.get(), collider);

    // The same weight again changes nothing: no reactivation, no pose reset.
    item_->transform()->set_localPosition({0, 0.25f, 0});
    // Pose and active state are now both unlike what a hand-over leaves, so a second one at the
    // same weight would be noticed.
    item_->gameObject()->SetActive(false);
    Weight(0.9995f);
    EXPECT_FLOAT_EQ(item_->transform()->localPosition().y, 0.25f);
    EXPECT_FALSE(item_->gameObject()->activeSelf());

    Weight(0.5f);
    EXPECT_EQ(item_->transform()->parent(), parent_);
    EXPECT_FALSE(item_->gameObject()->activeSelf()) << "hidden at rest";
    // With the flag off, a full trip to the bone and back must leave the item active under its
    // parent.
    sync_->_DisabledInRoot = false;
    item_->gameObject()->SetActive(true);
    Weight(1.0f);
    Weight(0.0f);
    EXPECT_EQ(item_->transform()->parent(), parent_);
    EXPECT_TRUE(item_->gameObject()->activeSelf()) << "shown at rest when not hidden there";
}

}  // namespace
}  // namespace fox::battle::aim
