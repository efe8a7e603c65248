/*
 * Checks how movement state becomes animator parameters, and how parameters in turn drive the
 * capsule, other animators and the playback speed. The movement tests create units through the
 * service, change their components and step the clock, so the service's controllers do the work
 * between a change and its check. The smoother tests call their class directly with a time step of
 * their own. Several tests plant a value by hand and look whether it survives, which is how they
 * tell a skipped write from a write of the same value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/common/movement/PingInfoScript.h"
#include "battle/movement/animator/AnimatorSynchroniser.h"
#include "battle/movement/animator/LocalAnimatorSmoother.h"
#include "battle/movement/animator/UnitMovementAnimatorController.h"
#include "battle/movement/views/HealBattleUIView.h"
#include "battle/movement/views/UnitMovementAnimationSync.h"
#include "battle/tests/movement/MovementTestSupport.h"
#include "match-network/tests/views/FakeRoomClient.h"
#include "shared-logic/definitions/records/ItemHealDef.h"

namespace fox::battle::movement::testing {
namespace {

// Adds to the service fixture a way to reach the animator controller the service made for a unit.
class MovementAnimatorTest : public MovementServiceTest {
protected:
    // A unit can have several controllers, so the right one is found by its type. The unit must
    // have gone through Create before, as the list is dereferenced without a check; a list lacking
    // this controller ends the test with an exception.
    UnitMovementAnimatorController& AnimatorOf(std::int32_t id) {
        for (const auto& c : *service_->ControllersProcessor->ControllersOf(id))
            if (auto* typed = dynamic_cast<UnitMovementAnimatorController*>(c.get())) return *typed;
        throw std::logic_error("no controller");
    }
};

TEST_F(MovementAnimatorTest, TheColliderHeightCurveSetsTheCapsuleOnChangeOnly) {
    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot);
    // The capsule is disabled here and in the other tests with units, yet its center and height
    // are still written.
    unit.cc->set_enabled(false);
    Create(unit.unit);
    step().Step(kFrame);
    // The parameter has not been set and reads 0, so this is the start of the curve: center 0.9,
    // height 1.8.
    EXPECT_EQ(unit.cc->center(), engine::Vector3(0, 0.9f, 0));
    EXPECT_EQ(unit.cc->height(), 1.8f);
    unit.animator->SetFloat("ColliderHeight", 1);
    step().Step(kFrame);
    EXPECT_NEAR(unit.cc->center().y, 1.04f, 1e-6f);
    EXPECT_NEAR(unit.cc->height(), 1.345f, 1e-6f);
    // The same pair again is not written: a height set meanwhile stays.
    unit.cc->set_height(1.5f);
    step().Step(kFrame);
    EXPECT_EQ(unit.cc->height(), 1.5f);
    unit.animator->SetFloat("ColliderHeight", 2);  // clamped to the curve's end
    step().Step(kFrame);
    // Clamping turns 2 into 1, which gives the same pair as before. Nothing is written, and the
    // planted 1.5 remains.
    EXPECT_EQ(unit.cc->height(), 1.5f);
    unit.animator->SetFloat("ColliderHeight", 0.5f);
    step().Step(kFrame);
    // Halfway along, the height is (1.8 + 1.345) / 2 = 1.5725; the pair has changed, so the
    // planted height is overwritten.
    EXPECT_NEAR(unit.cc->height(), (1.8f + 1.345f) / 2, 1e-5f);
}

// Input, Vertical and Horizontal approach their targets over many frames, while IsGrounded and
// Height are passed on as they are and so are compared exactly.
TEST_F(MovementAnimatorTest, LocomotionFloatsEaseTowardTheMovementAndRunningIsFullInput) {
    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot);
    unit.cc->set_enabled(false);
    Create(unit.unit);
    unit.move->Vector = {1, 0};
    unit.move->IsRunning = true;
    unit.ground->IsGrounded = true;
    unit.ground->Height = 0.25f;
    step().Step(kFrame);
    const float first = unit.animator->GetFloat("Input");
    // One frame must move the value, but only by a small part of the way to 1. A direct write
    // would show 1 here.
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.2f);
    step().StepFrames(240, kFrame);
    EXPECT_NEAR(unit.animator->GetFloat("Input"), 1.0f, 2e-3f);
    // Right on the stick: the angle from +x is 0, so "Vertical" is its cosine.
    EXPECT_NEAR(unit.animator->GetFloat("Vertical"), 1.0f, 2e-3f);
    EXPECT_NEAR(unit.animator->GetFloat("Horizontal"), 0.0f, 2e-3f);
    EXPECT_TRUE(unit.animator->GetBool("IsGrounded"));
    EXPECT_EQ(unit.animator->GetFloat("Height"), 0.25f);
}

// One unit belongs to another player and one is dead; both get input that would animate a living
// local unit.
TEST_F(MovementAnimatorTest, RemoteAndDeadUnitsAreNotAnimatedHere) {
    MoveUnit remote(10, false, false, shared::protocol::DriverType::User);
    MoveUnit dead(20, true, false, shared::protocol::DriverType::Bot);
    dead.death->IsDead = true;
    remote.cc->set_enabled(false);
    dead.cc->set_enabled(false);
    // 1.2 is none of the heights the curve gives for an unset parameter, which would be 1.8, so a
    // single write to the capsule would show.
    remote.cc->set_height(1.2f);
    dead.cc->set_height(1.2f);
    Create(remote.unit);
    Create(dead.unit);
    remote.move->IsRunning = dead.move->IsRunning = true;
    step().StepFrames(10, kFrame);
    for (MoveUnit* u : {&remote, &dead}) {
        EXPECT_EQ(u->animator->GetFloat("Input"), 0.0f);
        EXPECT_EQ(u->cc->height(), 1.2f);
    }
}

TEST_F(MovementAnimatorTest, ReloadingFadesTheVerticalLookAtHalfPerSecond) {
    bool reloading = false;
    // The callback captures the flag by reference, so changing the local variable takes effect in
    // the next stepped frame.
    service_->LookFade = [&](const shared::protocol::StateData*) { return reloading; };
    auto animatorSettings = settings_->GetSettings<AnimatorSettings>();
    animatorSettings->SpeedSmoothTime = 0.0001f;  // the look follows at once
    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot);
    unit.cc->set_enabled(false);
    unit.look->GameCameraRotation->SetVerticalAngle(90);  // clamped to the 0.4 ratio
    Create(unit.unit);
    auto& processor = AnimatorOf(10).Processor();
    // From 0 to 1 at half per second takes two seconds, or 120 frames; 180 leave a margin, and the
    // multiplier has to stop at exactly 1.
    step().StepFrames(180, kFrame);  // faded in
    EXPECT_EQ(processor.IgnoreMul(), 1.0f);
    EXPECT_NEAR(unit.animator->GetFloat("RotationVertical"), 0.4f, 1e-3f);
    reloading = true;
    step().StepFrames(60, kFrame);
    // Sixty frames are one second, which takes 0.5 off the multiplier. The look is scaled by it:
    // 0.4 * 0.5 = 0.2.
    EXPECT_NEAR(processor.IgnoreMul(), 0.5f, 1e-3f);
    EXPECT_NEAR(unit.animator->GetFloat("RotationVertical"), 0.2f, 2e-3f);
    // Sixty frames would just reach 0; two more absorb the rounding of the summed steps, and the
    // multiplier must not go below 0.
    step().StepFrames(62, kFrame);
    EXPECT_EQ(processor.IgnoreMul(), 0.0f);
    reloading = false;
    step().StepFrames(30, kFrame);
    // Half a second brings back 0.25, so the look shows 0.4 * 0.25 = 0.1. The fade climbs from
    // where it stood and does not jump back to 1.
    EXPECT_NEAR(processor.IgnoreMul(), 0.25f, 1e-3f);
    EXPECT_NEAR(unit.animator->GetFloat("RotationVertical"), 0.1f, 2e-3f);
}

// Works without the movement service. Its animator declares Input only, which leaves other names
// free to stand for undeclared parameters.
class SmootherTest : public core::testing::CoreEngineTest {
protected:
    SmootherTest() {
        auto* go = engine::GameObject::Create("Animated");
        animator = go->AddComponent<engine::Animator>();
        animator->AddParameter("Input", engine::AnimatorControllerParameterType::Float);
        cached = go->AddComponent<matchnet::AnimatorCachedParameters>();
    }
    engine::Animator* animator = nullptr;
    matchnet::AnimatorCachedParameters* cached = nullptr;
};

TEST_F(SmootherTest, AnUndeclaredParameterIsNeverWrittenAndASettledOneNoMore) {
    LocalAnimatorSmoother missing(animator, cached, "Speed", [] { return 0.1f; });
    EXPECT_FALSE(missing.HasProperty());
    missing.SetFloatSmooth(1, 0.1f);

    LocalAnimatorSmoother input(animator, cached, "Input", [] { return 0.2f; });
    ASSERT_TRUE(input.HasProperty());
    input.SetFloatSmooth(1, 0.05f);
    const float once = animator->GetFloat("Input");
    EXPECT_GT(once, 0.0f);
    EXPECT_LT(once, 1.0f);
    // The time step is an argument, so no clock is involved: 400 calls of 0.05 are 20 seconds
    // against a smoothing time of 0.2.
    for (int i = 0; i < 400; ++i) input.SetFloatSmooth(1, 0.05f);
    const float settled = animator->GetFloat("Input");
    EXPECT_NEAR(settled, 1.0f, 1e-3f);
    // Within the threshold of an unchanged target: no more writes.
    animator->SetFloat("Input", 0.5f);
    // The target 1 is far from the 0.5 written from outside, yet nothing happens: once settled,
    // the smoother does not look at the animator again until its target changes.
    input.SetFloatSmooth(1, 0.05f);
    EXPECT_EQ(animator->GetFloat("Input"), 0.5f);
    // A target equal to the value writes nothing and keeps the velocity.
    const float vel = input.Vel();
    // The target is new this time, but the animator already holds exactly this value, so there is
    // no distance to smooth.
    input.SetFloatSmooth(0.5f, 0.05f);
    EXPECT_EQ(animator->GetFloat("Input"), 0.5f);
    EXPECT_EQ(input.Vel(), vel);
}

TEST_F(SmootherTest, TheSynchroniserMirrorsAllButWeightsAndFiresTriggersOnce) {
    // The target sits on an object of its own and gets the five parameters below; Input exists on
    // the source only.
    auto* target = engine::GameObject::Create("Target")->AddComponent<engine::Animator>();
    for (engine::Animator* a : {animator, target}) {
        a->AddParameter("Aim", engine::AnimatorControllerParameterType::Float);
        a->AddParameter("HandWeightLeft", engine::AnimatorControllerParameterType::Float);
        a->AddParameter("GunId", engine::AnimatorControllerParameterType::Int);
        a->AddParameter("IsAiming", engine::AnimatorControllerParameterType::Bool);
        a->AddParameter("Shoot", engine::AnimatorControllerParameterType::Trigger);
    }
    auto* sync = engine::GameObject::Create("Sync")->AddComponent<AnimatorSynchroniser>();
    sync->SourceAnimator = animator;
    sync->TargetAnimators.emplace_back(target);
    animator->SetFloat("Aim", 0.7f);
    animator->SetFloat("HandWeightLeft", 0.9f);
    animator->SetInteger("GunId", 4);
    animator->SetBool("IsAiming", true);
    animator->SetTrigger("Shoot");
    step().Step(kFrame);
    EXPECT_EQ(target->GetFloat("Aim"), 0.7f);
    // The source holds 0.9 here, so the 0 shows that the weight was left out of the copy.
    EXPECT_EQ(target->GetFloat("HandWeightLeft"), 0.0f);
    EXPECT_EQ(target->GetInteger("GunId"), 4);
    EXPECT_TRUE(target->GetBool("IsAiming"));
    EXPECT_TRUE(target->IsTriggerSet(engine::Animator::StringToHash("Shoot")));
    // Passing the trigger on does not consume it: it is still set on the source after the step.
    EXPECT_TRUE(animator->IsTriggerSet(engine::Animator::StringToHash("Shoot")));
    EXPECT_EQ(sync->GetInteger("GunId"), 4);
}

TEST_F(MovementAnimatorTest, TheLocomotionPlaybackFollowsTheMeasuredSpeedButNeverBelowHalf) {
    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot);
    unit.cc->set_enabled(false);
    auto* sync = unit.root->AddComponent<UnitMovementAnimationSync>();
    auto* speed = unit.root->GetComponent<matchnet::SpeedProvider>();
    speed->IsMine = true;
    Create(unit.unit);
    step().Step(kFrame);
    // 0.4 m/s walking: 0.25 of the walk clip's speed, shown at half.
    for (int i = 0; i < 10; ++i) {
        // Moving the transform by speed times frame time in each step gives the speed provider a
        // steady 0.4 m/s to measure.
        engine::Vector3 p = unit.root->transform()->position();
        p.x += 0.4f * static_cast<float>(kFrame);
        unit.root->transform()->set_position(p);
        step().Step(kFrame);
    }
    EXPECT_NEAR(speed->Speed(), 0.4f, 1e-3f);
    EXPECT_EQ(unit.animator->GetFloat("LocomotionMod"), 0.5f);
    // Running (Input above 0.99) at 3 m/s against the run clip's 6.
    unit.animator->SetFloat("Input", 1);
    // The run clip is now the reference: 3 / 6 = 0.5. Against the walk clip, whose speed is 0.4 /
    // 0.25 = 1.6, the same movement would give 1.875.
    for (int i = 0; i < 3; ++i) {
        engine::Vector3 p = unit.root->transform()->position();
        p.x += 3.0f * static_cast<float>(kFrame);
        unit.root->transform()->set_position(p);
        step().Step(kFrame);
    }
    EXPECT_NEAR(unit.animator->GetFloat("LocomotionMod"), 0.5f, 1e-3f);
    // Disabling the component puts the playback back to normal speed, so the last factor does not
    // stick to the animator.
    sync->set_enabled(false);
    EXPECT_EQ(unit.animator->GetFloat("LocomotionMod"), 1.0f);
}

TEST_F(MovementAnimatorTest, ThePingLevelAndTextChangeWithThePing) {
    auto client = std::make_shared<matchnet::testing::FakeRoomClient>();
    auto* go = engine::GameObject::Create("Ping");
    auto* label = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    // The label is never handed to the script directly, so it has to be a child of the object
    // before the script is added and validated.
    label->transform()->SetParent(go->transform());
    auto* ping = go->AddComponent<PingInfoScript>();
    ping->OnValidate();
    ping->SetRoomClient(client);
    struct Case {
        std::int32_t ms;
        std::int32_t level;
    };
    // The levels begin at 150 and at 300, each bound belonging to the higher level. The last case
    // drops from 300 to 20 and shows that the level also falls, by two at once.
    for (const Case c : {Case{149, 0}, Case{150, 1}, Case{299, 1}, Case{300, 2}, Case{20, 0}}) {
        client->roundTrip = c.ms;
        // The new round trip need not show in the very next frame; 40 frames leave the script time
        // to pick it up.
        step().StepFrames(40, kFrame);
        EXPECT_EQ(ping->LastPingIndex(), c.level) << c.ms;
        EXPECT_EQ(label->text(), std::to_string(c.ms));
    }
    // The text is written only when the value changes.
    label->set_text("x");
    // The round trip is still the 20 of the last case, so the planted text has to survive the same
    // span that updated it before.
    step().StepFrames(40, kFrame);
    EXPECT_EQ(label->text(), "x");
}

TEST_F(MovementAnimatorTest, TheHealButtonsActivatingTimeIsTheHealsTicks) {
    auto heal = std::make_shared<shared::protocol::ItemHealDef>();
    heal->TickDelay = 0.5f;
    heal->TickNumber = 4;
    auto defs = std::make_shared<shared::protocol::ItemDefinitionData>(
        shared::protocol::ItemDefinitionData::DefList{heal});
    auto* view = engine::GameObject::Create("Heal")->AddComponent<HealBattleUIView>();
    // The time is taken from the definitions alone, 0.5 * 4 = 2 seconds, so Init has to manage
    // with null item data and with none of the view's images assigned.
    view->Init(defs, nullptr);
    EXPECT_EQ(view->_ActivatingTime, 2.0f);
    EXPECT_TRUE(view->SupportsActivatingPhase());
}

}  // namespace
}  // namespace fox::battle::movement::testing
