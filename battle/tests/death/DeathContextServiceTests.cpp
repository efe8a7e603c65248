/*
 * Checks what a unit's death and revival do to its views, its state machine and its body, with and
 * without the ragdoll setting. Tests create units, fire death, revival and end-of-match signals
 * that name a unit by id, and then look at the unit's components and at the resurrect and animator
 * signals collected by the fixture. The order matters: the setting is chosen and the services are
 * loaded before a unit is created. For the local player, time also has to be stepped, because the
 * resurrection comes after a wait.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/match-flow/HandleClientLoadedTask.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/death/DeathContextService.h"
#include "battle/death/RagdollService.h"
#include "battle/tests/death/DeathTestSupport.h"
#include "engine/time/Time.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::battle {
namespace {

using testing::DeathUnit;
using testing::kLocal;
using testing::kRemote;

class DeathContextServiceTest : public testing::DeathServicesTest {
protected:
    // A separate call rather than part of the constructor, so that a test can choose the ragdoll
    // setting and load the ragdoll service first.
    void LoadService() {
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<DeathContextService>(
            container());
        bus_->Subscribe<ResurrectSignal>(
            [this](const ResurrectSignal& s) {
                // -1 marks a signal without an id, so a missing id fails the comparison instead of
                // being dereferenced.
                resurrected_.push_back(s.Id ? s.Id->Id : -1);
                resurrectedAt_.push_back(engine::Time::time());
            },
            this);
        bus_->Subscribe<DeathAnimatorSignal>(
            [this](const DeathAnimatorSignal& s) { animator_.push_back(s.IsDead); }, this);
    }
    // Only the id ties the signal to a unit; the other two fields are left null, so a death has to
    // work without them.
    void Die(const DeathUnit& u) {
        bus_->FireSignal(
            DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(u.id), nullptr, nullptr});
    }
    void Live(const DeathUnit& u) {
        bus_->FireSignal(LiveLocalSignal{std::make_shared<shared::protocol::IdIntData>(u.id)});
    }
    void End() { bus_->FireSignal(matchnet::protocol::EndGameSignal{}); }

    std::shared_ptr<DeathContextService> service_;
    std::vector<std::int32_t> resurrected_;
    std::vector<float> resurrectedAt_;
    std::vector<bool> animator_;
};

TEST_F(DeathContextServiceTest, ARemoteUnitRevivedGetsItsViewsIdleAndResurrectInTheSameCall) {
    LoadService();
    DeathUnit remote(kRemote, false);
    CreateUnit(remote);
    Die(remote);
    EXPECT_TRUE(remote.machine->IsCurrentState<DeathState>());
    EXPECT_FALSE(remote.controller->enabled());
    EXPECT_FALSE(remote.net->enabled());
    EXPECT_FALSE(remote.body[0]->BulletCatcher->enabled());
    EXPECT_EQ(animator_, std::vector<bool>{true});
    EXPECT_TRUE(resurrected_.empty());

    // No frame is stepped between this call and the checks: for a remote unit everything has to be
    // done when the signal returns, while the local player has to wait for the resurrection.
    Live(remote);
    EXPECT_TRUE(remote.machine->IsCurrentState<weapons::IdleState>());
    EXPECT_TRUE(remote.controller->enabled());
    EXPECT_TRUE(remote.net->enabled());
    EXPECT_TRUE(remote.body[0]->BulletCatcher->enabled());
    EXPECT_TRUE(remote.body[0]->BulletCatcher->isTrigger());
    EXPECT_EQ(animator_, (std::vector<bool>{true, false}));
    EXPECT_EQ(resurrected_, std::vector<std::int32_t>{kRemote});
}

TEST_F(DeathContextServiceTest, TheLocalPlayerIsResurrectedOnceOnTheFirstFrameAfterTheWait) {
    LoadService();
    DeathUnit local(kLocal, true);
    CreateUnit(local);
    Die(local);
    step().Step(0.1);
    // The wait counts from the revival, not from the death 0.1 s earlier, so the time is taken
    // right before Live.
    const float revived = engine::Time::time();
    Live(local);
    EXPECT_TRUE(local.machine->IsCurrentState<weapons::IdleState>());
    float lastWithout = revived;
    // The limit of 120 frames, 6 s in all, ends the loop if the signal does not come; the
    // assertion after it then fails.
    for (int i = 0; i < 120 && resurrected_.empty(); ++i) {
        // Stored before the step, so after the loop it is the time of the last frame without a
        // signal. That time must still be within the wait and the signal's own time past it, which
        // pins the signal to the first frame after the wait.
        lastWithout = engine::Time::time();
        step().Step(0.05);
    }
    ASSERT_EQ(resurrected_, std::vector<std::int32_t>{kLocal});
    EXPECT_GT(resurrectedAt_[0] - revived, DeathContextService::RessurectionWaiting);
    EXPECT_LE(lastWithout - revived, DeathContextService::RessurectionWaiting);
    // Another 1.5 s of frames shows that the signal does not repeat.
    step().StepFrames(30, 0.05);
    EXPECT_EQ(resurrected_.size(), 1u);
}

TEST_F(DeathContextServiceTest, TheMatchEndingDuringTheWaitCancelsTheResurrection) {
    LoadService();
    DeathUnit local(kLocal, true);
    CreateUnit(local);
    Die(local);
    Live(local);
    // This step has to be shorter than the wait, or the signal would come before the match ends.
    // The 40 frames after the end, 2 s, have to cover the rest of the wait, or the empty list
    // would prove nothing.
    step().Step(0.3);
    End();
    step().StepFrames(40, 0.05);
    EXPECT_TRUE(resurrected_.empty());
}

TEST_F(DeathContextServiceTest, AfterTheEndRevivalsChangeNothingButDeathsStillApply) {
    LoadService();
    DeathUnit dead(kRemote, false);
    DeathUnit alive(kLocal, true);
    CreateUnit(dead);
    CreateUnit(alive);
    Die(dead);
    End();
    // Drops the entry left by the first death, so whatever is recorded from here on comes from
    // after the end.
    animator_.clear();
    Live(dead);
    EXPECT_TRUE(dead.machine->IsCurrentState<DeathState>());
    EXPECT_FALSE(dead.controller->enabled());
    EXPECT_TRUE(animator_.empty());
    EXPECT_TRUE(resurrected_.empty());

    Die(alive);
    EXPECT_TRUE(alive.machine->IsCurrentState<DeathState>());
    EXPECT_FALSE(alive.controller->enabled());
    EXPECT_FALSE(alive.net->enabled());
    EXPECT_EQ(animator_, std::vector<bool>{true});
}

TEST_F(DeathContextServiceTest, AUnitWithoutAStateMachineStillGetsItsViews) {
    LoadService();
    // Without a machine there is no state to switch, but the views and the resurrect signal must
    // not depend on one.
    DeathUnit unit(kRemote, false, /*withMachine=*/false);
    CreateUnit(unit);
    Die(unit);
    EXPECT_FALSE(unit.controller->enabled());
    Live(unit);
    EXPECT_TRUE(unit.controller->enabled());
    EXPECT_EQ(resurrected_, std::vector<std::int32_t>{kRemote});
}

TEST_F(DeathContextServiceTest, AUnitCreatedTwiceKeepsOnlyItsNewViewsInTheFrameList) {
    LoadService();
    DeathUnit first(kRemote, false);
    DeathUnit again(kRemote, false);
    CreateUnit(first);
    CreateUnit(again);
    // Both units use the id kRemote. The second creation replaces the entries of the first, so the
    // count is that of a single unit, and a death sent to that id leaves first as it was.
    EXPECT_EQ(service_->UpdatableCount(), 2u);
    Die(again);
    EXPECT_FALSE(again.controller->enabled());
    EXPECT_TRUE(first.controller->enabled());
}

class RagdollDeathTest : public DeathContextServiceTest {
protected:
    // The ragdoll service is loaded before the death service. Tests call Ragdoll before this, so
    // the setting is known when both load.
    void LoadAll() {
        ragdolls_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<RagdollService>(container());
        LoadService();
    }
    std::shared_ptr<RagdollService> ragdolls_;
};

TEST_F(RagdollDeathTest, WithTheSettingOnADeathThrowsTheBodyAndDropsTheItemsAndARevivalPutsThemBack) {
    Ragdoll(true);
    LoadAll();
    DeathUnit unit(kRemote, false);
    // Set before the death so that it can be traced: the 1 in x reappears on every bone below,
    // while the 5 in z is not the controller's and comes from the throw.
    unit.controller->set_velocity(engine::Vector3{1, 0, 0});
    CreateUnit(unit);
    Die(unit);
    for (RagdollBoneView* bone : unit.body) {
        ASSERT_TRUE(bone->Rigidbody);
        EXPECT_FALSE(bone->Rigidbody->isKinematic());
        EXPECT_FLOAT_EQ(bone->Rigidbody->velocity().x, 1.0f);
        EXPECT_FLOAT_EQ(bone->Rigidbody->velocity().z, 5.0f);
        EXPECT_TRUE(bone->BoneCollider->enabled());
        EXPECT_FALSE(bone->BoneCollider->isTrigger());
        EXPECT_FALSE(bone->BulletCatcher->enabled());
    }
    EXPECT_FALSE(unit.animator->enabled());
    EXPECT_FALSE(unit.ik->enabled());
    EXPECT_FALSE(unit.controller->enabled());
    for (RagdollBoneView* item : {unit.weapon, unit.magazine}) {
        EXPECT_EQ(item->transform()->parent(), nullptr);
        EXPECT_FALSE(item->Rigidbody->isKinematic());
        EXPECT_EQ(item->Rigidbody->interpolation(), engine::RigidbodyInterpolation::Extrapolate);
        EXPECT_EQ(item->Rigidbody->collisionDetectionMode(),
                  engine::CollisionDetectionMode::ContinuousSpeculative);
        EXPECT_TRUE(item->BoneCollider->enabled());
        // Moves the item away from its place in the hand. Without this, the zero position checked
        // after the revival could be one that had not changed at all.
        item->transform()->set_localPosition(engine::Vector3{3, -2, 1});
    }
    // The ragdoll view keeps the network views on while the match runs.
    EXPECT_TRUE(unit.net->enabled());
    // A thrown body is not animated, so no animator signal is sent. With the setting off, a death
    // does send one.
    EXPECT_TRUE(animator_.empty());

    Live(unit);
    for (RagdollBoneView* item : {unit.weapon, unit.magazine}) {
        EXPECT_EQ(item->transform()->parent(), unit.hand);
        EXPECT_EQ(item->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
        EXPECT_EQ(item->transform()->localRotation(), engine::Quaternion::identity);
        EXPECT_TRUE(item->Rigidbody->isKinematic());
        EXPECT_EQ(item->Rigidbody->interpolation(), engine::RigidbodyInterpolation::None);
        EXPECT_FALSE(item->BoneCollider->enabled());
    }
    for (RagdollBoneView* bone : unit.body) EXPECT_TRUE(bone->Rigidbody->isKinematic());
    EXPECT_TRUE(unit.animator->enabled());
    EXPECT_TRUE(unit.ik->enabled());
    EXPECT_TRUE(unit.controller->enabled());
}

TEST_F(RagdollDeathTest, ADeathAfterTheEndWithTheSettingOnLeavesTheNetworkViewsOff) {
    Ragdoll(true);
    LoadAll();
    DeathUnit unit(kRemote, false);
    CreateUnit(unit);
    End();
    // The body is still thrown after the end of the match. The difference from a death during the
    // match is that the network views go off.
    Die(unit);
    EXPECT_FALSE(unit.body[0]->Rigidbody->isKinematic());
    EXPECT_FALSE(unit.net->enabled());
}

TEST_F(RagdollDeathTest, WithTheSettingOffAtCreationOnlyTheItemsKeepTheirPhysics) {
    Ragdoll(false);
    LoadAll();
    DeathUnit unit(kRemote, false);
    CreateUnit(unit);
    // The missing parts are checked after a full frame, so their removal has until the end of that
    // frame to finish.
    step().Step();
    for (RagdollBoneView* bone : unit.body) {
        EXPECT_FALSE(bone->Rigidbody);
        EXPECT_FALSE(bone->BoneCollider);
        EXPECT_FALSE(bone->CharacterJoint);
        // The bullet catcher is not part of the removed physics: it stays, and the death below
        // still has to switch it off.
        EXPECT_TRUE(bone->BulletCatcher);
    }
    // The items need their physics with the setting off too, since a death still detaches the
    // weapon, as the parent check below shows.
    for (RagdollBoneView* item : {unit.weapon, unit.magazine}) {
        EXPECT_TRUE(item->Rigidbody);
        EXPECT_TRUE(item->BoneCollider);
    }
    // Switching the setting on later does not bring the parts back, and the death stays animated.
    Ragdoll(true);
    step().Step();
    Ragdoll(false);
    Die(unit);
    EXPECT_FALSE(unit.controller->enabled());
    EXPECT_FALSE(unit.body[1]->BulletCatcher->enabled());
    EXPECT_EQ(unit.weapon->transform()->parent(), nullptr);
    EXPECT_TRUE(unit.animator->enabled());
    EXPECT_EQ(animator_, std::vector<bool>{true});
}

TEST_F(RagdollDeathTest, AUnitThatForcesThirdPersonStaysThirdPersonAfterRevival) {
    Ragdoll(false);
    LoadAll();
    // A local unit is the case in which first person could come back on revival. The flag and both
    // renderers are checked, so that changing one without the others is noticed.
    DeathUnit unit(kLocal, true, true, /*forceThird=*/true);
    CreateUnit(unit);
    Die(unit);
    Live(unit);
    EXPECT_FALSE(unit.person->IsFPV());
    EXPECT_TRUE(unit.thirdRenderer->gameObject()->activeSelf());
    EXPECT_FALSE(unit.firstRenderer->gameObject()->activeSelf());
}

TEST_F(RagdollDeathTest, GameIsReadyAnimatesEveryUnitWhateverTheSetting) {
    Ragdoll(true);
    LoadAll();
    DeathUnit a(kRemote, false);
    DeathUnit b(kLocal, true);
    CreateUnit(a);
    CreateUnit(b);
    // Now a is a ragdoll and b is alive. Switching the setting off afterwards must not keep the
    // signal from making the bones kinematic again and putting the weapon back in the hand.
    Die(a);
    Ragdoll(false);
    bus_->FireSignal(GameIsReadySignal{});
    for (const DeathUnit* u : {&a, &b}) {
        for (RagdollBoneView* bone : u->body) EXPECT_TRUE(bone->Rigidbody->isKinematic());
        EXPECT_TRUE(u->animator->enabled());
        EXPECT_EQ(u->weapon->transform()->parent(), u->hand);
    }
}

}  // namespace
}  // namespace fox::battle
