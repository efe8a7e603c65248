/*
 * Checks how a FollowScript places its object relative to a followed transform. The fixture poses
 * one followed object, and Follower builds a second one wired to it. Two tests then advance engine
 * frames and compare the resulting pose within a tolerance, while the last looks at which sync
 * controller was chosen.
 */
#include <gtest/gtest.h>

#include "core/tests/CoreEngineTest.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "match-network/views/FollowScript.h"
#include "match-network/views/RigidbodySyncController.h"

namespace fox::matchnet::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

class FollowScriptTest : public core::testing::CoreEngineTest {
protected:
    FollowScriptTest() {
        followed = engine::GameObject::Create("Followed");
        followed->transform()->SetPositionAndRotation({3, 4, 5}, Quaternion::Euler(10, 20, 30));
    }
    static void ExpectNear(Quaternion a, Quaternion b) {
        // q and -q are the same rotation, so the absolute dot product is compared with 1.
        EXPECT_NEAR(std::abs(Quaternion::Dot(a, b)), 1.0f, 1e-5f);
    }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
    FollowScript* Follower(Vector3 start, bool body = false) {
        auto* go = engine::GameObject::Create("Follower");
        // Inactive until the target is assigned, so the script is activated with its target and
        // start pose already in place.
        go->SetActive(false);
        go->transform()->set_position(start);
        if (body) go->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
        auto* follow = go->AddComponent<FollowScript>();
        follow->_TransformToFollow = engine::Ref<engine::Transform>(followed->transform());
        go->SetActive(true);
        return follow;
    }
    engine::GameObject* followed = nullptr;
};

TEST_F(FollowScriptTest, DefaultOffsetsWriteTheFollowedPoseTurnedEveryFrame) {
    FollowScript* follow = Follower({0, 0, 0});
    step().Step();
    // Multiplied on the right, the offset turns in the followed object's own frame. The test sets
    // no offsets, so these angles are the script's defaults.
    const Quaternion turned = followed->transform()->rotation() * Quaternion::Euler(5.674f, -95, 101);
    ExpectNear(follow->transform()->rotation(), turned);
    ExpectNear(follow->transform()->position(), followed->transform()->position());

    followed->transform()->set_position({-1, 0, 2});
    step().Step();
    ExpectNear(follow->transform()->position(), {-1, 0, 2});
}

TEST_F(FollowScriptTest, WeightsBlendFromThePoseAtActivation) {
    FollowScript* follow = Follower({1, 0, 0});
    follow->_RotOffset = {0, 0, 0};
    // With rotation weight 0 the follower stays at identity, so this offset points along world z:
    // the goal is {3, 4, 5 + 2}, and half way there from {1, 0, 0} is {2, 2, 3.5}.
    follow->_PosOffset = {0, 0, 2};
    follow->_PositionWeight = 0.5f;
    follow->_RotationWeight = 0;
    step().Step();
    step().Step();  // no drift: each frame blends from the activation pose again
    ExpectNear(follow->transform()->rotation(), Quaternion::identity);
    // The offset turns with the follower's own rotation, still the activation one.
    ExpectNear(follow->transform()->position(), Vector3::Lerp({1, 0, 0}, Vector3{3, 4, 7}, 0.5f));
}

TEST_F(FollowScriptTest, AnObjectWithABodyIsMovedThroughIt) {
    FollowScript* follow = Follower({0, 0, 0}, true);
    EXPECT_NE(dynamic_cast<const RigidbodySyncController*>(follow->syncController()), nullptr);
}

}  // namespace
}  // namespace fox::matchnet::testing
