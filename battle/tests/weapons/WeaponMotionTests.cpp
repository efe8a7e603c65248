/*
 * Steps a small engine scene frame by frame and checks how the weapon controllers move the
 * first-person gun, drive animators and add recoil to the camera. WeaponMotionTest builds one
 * local unit with a chain of view objects, and its timed tests call a controller once after each
 * engine step, so elapsed time comes from the step and results are read from transforms, signals
 * or blend ratios. AimRecoilTest works the same way on plain data records, with lambdas in place
 * of config values. The last test needs no clock: it checks when a gun's configs become the values
 * that the unit's recoil record returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/common/aim/AimShootBehaviour.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/RecoilControllers.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/motion/WeaponMotionControllers.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/model/AimDataGroup.h"

namespace fox::battle::weapons {
namespace {

constexpr double kFrame = 0.01;

// Holds a local unit with id 10 and one gun, plus the object chain Unit, Host, Crouch, Recoil,
// Gun. The controllers in the tests are given the unit's records, and the scene is attached to
// those through ViewData.
class WeaponMotionTest : public core::testing::CoreEngineTest {
protected:
    // Each object is parented to the one before it, so a tilt of the crouch node carries the
    // recoil root and the gun along while their local positions stay the same. That is why the
    // tests can compare localPosition directly.
    WeaponMotionTest() {
        auto* object = engine::GameObject::Create("Unit");
        auto* root = object->AddComponent<UnitRootView>();
        auto* host = engine::GameObject::Create("Host", object->transform());
        root->AddView(static_cast<core::View*>(host->AddComponent<CameraHostView>()));
        node_ =
            engine::GameObject::Create("Crouch", host->transform())->AddComponent<CrouchRotationNodeView>();
        recoil_ = engine::GameObject::Create("Recoil", node_->transform())->AddComponent<RecoilRootView>();
        recoil_->_PersonType = shared::protocol::PersonType::First;
        gun_ = engine::GameObject::Create("Gun", recoil_->transform())->AddComponent<GunRootView>();
        gun_->_PersonType = shared::protocol::PersonType::First;
        root->AddView(static_cast<core::View*>(recoil_));
        root->AddView(static_cast<core::View*>(gun_));
        unit_->ViewData = std::make_shared<shared::protocol::ViewData>();
        unit_->ViewData->_ViewData = std::make_shared<UnitViewData>(object);
        made_ = testing::Equip(*unit_, 1, {testing::MakeGun(1)});
        // Full aim must reach this pose. Its components differ in size and sign, so a swapped axis
        // or a lost sign fails the comparison.
        made_[0]->AimPosition = {0.1f, -0.2f, 0.3f};
    }

    // Frames of kFrame for `seconds`, running `each` after every step.
    template <class F>
    void Run(double seconds, F each) {
        // Rounding keeps the count right when the division lands a hair below a whole number,
        // where plain truncation would lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
            step().Step(kFrame);
            each();
        }
    }

    std::shared_ptr<matchnet::protocol::WeaponDataGroup> unit_ = testing::MakeUnit(10);
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::vector<std::shared_ptr<matchnet::protocol::WeaponConstructData>> made_;
    CrouchRotationNodeView* node_ = nullptr;
    RecoilRootView* recoil_ = nullptr;
    GunRootView* gun_ = nullptr;
};

TEST_F(WeaponMotionTest, AimingBlendsInAndOutOverTheAimTimeStraightToThePoseWithoutAConfig) {
    WeaponMovementController movement(unit_, nullptr);
    movement._AimTime = 0.2f;
    unit_->ShootData->IsAiming = true;
    Run(0.1, [&] { movement.OnAnimatorIK(); });
    // Ten frames cover 0.1 s of the 0.2 s aim time, so the ratio is 0.1 / 0.2 = 0.5. Ten more
    // complete it.
    EXPECT_NEAR(movement.BlendRatio(), 0.5f, 1e-3f);
    Run(0.1, [&] { movement.OnAnimatorIK(); });
    EXPECT_FLOAT_EQ(movement.BlendRatio(), 1.0f);
    // No aiming config: no inertia, the aim pose itself.
    EXPECT_NEAR((recoil_->transform()->localPosition() - engine::Vector3{0.1f, -0.2f, 0.3f}).magnitude(), 0,
                1e-5f);
    unit_->ShootData->IsAiming = false;
    // Leaving the aim takes the same 0.2 s: after 20 frames the ratio is 0 and the recoil root is
    // back at its local origin.
    Run(0.2, [&] { movement.OnAnimatorIK(); });
    EXPECT_FLOAT_EQ(movement.BlendRatio(), 0.0f);
    EXPECT_NEAR(recoil_->transform()->localPosition().magnitude(), 0, 1e-6f);

    // Another player's unit is never blended.
    auto remote = testing::MakeUnit(20, false, false);
    WeaponMovementController other(remote, nullptr);
    other._AimTime = 0.2f;
    remote->ShootData->IsAiming = true;
    Run(0.1, [&] { other.OnAnimatorIK(); });
    EXPECT_EQ(other.BlendRatio(), 0.0f);
}

TEST_F(WeaponMotionTest, WhileTheAimShootAnimationPlaysOnAFullLayerItHoldsTheWeapon) {
    // The behaviour sits on a state of layer 1, next to an Empty state that carries none. Both
    // layers start at full weight, so the test can vary the weight and the state separately.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->layers.emplace_back("Base", 1.0f, true, std::vector<engine::AnimatorState>{{"Idle"}});
    controller->layers.emplace_back(
        "ShootAim", 1.0f, false,
        std::vector<engine::AnimatorState>{
            {"Empty"}, {"AimShoot", nullptr, 1, {std::make_shared<aim::AimShootBehaviour>()}}});
    auto* animator = engine::GameObject::Create("Hands")->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    unit_->AnimatorsData = std::make_shared<matchnet::protocol::AnimatorsData>();
    unit_->AnimatorsData->Animators.push_back(
        MakeAnimatorData(matchnet::protocol::AnimatorType::FirstPerson, animator));
    WeaponMovementController movement(unit_, nullptr);
    movement._AimTime = 0.1f;
    unit_->ShootData->IsAiming = true;
    const engine::Vector3 aimPose{0.1f, -0.2f, 0.3f};
    step().Step(kFrame);
    animator->Play("AimShoot", 1);
    Run(0.1, [&] { movement.OnAnimatorIK(); });
    // The blend goes on underneath; the pose is the animation's.
    EXPECT_FLOAT_EQ(movement.BlendRatio(), 1.0f);
    // The 0.1 s aim time has run out, so without the animation the root would be at the aim pose
    // by now. Finding it at zero shows that the controller left the transform alone while it went
    // on counting the blend.
    EXPECT_NEAR(recoil_->transform()->localPosition().magnitude(), 0, 1e-6f);

    animator->SetLayerWeight(1, 0.5f);  // the layer fading in or out does not hold it
    Run(kFrame, [&] { movement.OnAnimatorIK(); });
    EXPECT_NEAR((recoil_->transform()->localPosition() - aimPose).magnitude(), 0, 1e-5f);

    // The pose is put back to zero because the root already stands at the aim pose from the step
    // above. Without this the last check would pass even if the controller wrote nothing.
    recoil_->transform()->set_localPosition({0, 0, 0});
    animator->SetLayerWeight(1, 1.0f);
    // Layer 1 is at full weight again but in the state without the behaviour, so weight alone does
    // not hold the weapon.
    animator->Play("Empty", 1);
    Run(kFrame, [&] { movement.OnAnimatorIK(); });
    EXPECT_NEAR((recoil_->transform()->localPosition() - aimPose).magnitude(), 0, 1e-5f);
}

TEST_F(WeaponMotionTest, TheSwayIsClampedAndSmoothedAwayFromAndBackToTheCentre) {
    WeaponRotationOffsetController sway(unit_, nullptr, nullptr, bus_);
    std::vector<float> fired;
    bus_->Subscribe<WeaponInertiaAnimatorSignal>(
        [&fired](const WeaponInertiaAnimatorSignal& s) { fired.push_back(s.X); }, this);
    unit_->LookRotationData->XInput = 20;
    // Twenty seconds give the smoothing time to settle on its limit. An XInput of 20 ends at -0.5,
    // opposite in sign to the input, and the signal count shows one signal per update: 20 / 0.01 =
    // 2000.
    Run(20, [&] { sway.UpdateController(); });
    EXPECT_NEAR(fired.back(), -0.5f, 1e-3f);
    EXPECT_EQ(fired.size(), 2000u);

    // A target of 0 counts as positive: coming back from the right uses the return smoothing, from the
    // left the shift smoothing.
    EXPECT_NEAR(sway.SmoothFactor(0.3f, 0.0f), 0.4f + 0.1f * ((-4.5f / 5.5f + 1) / 2), 1e-5f);
    EXPECT_NEAR(sway.SmoothFactor(-0.3f, 0.0f), 0.4f + 0.1f * ((4.5f / 5.5f + 1) / 2), 1e-5f);

    auto remote = testing::MakeUnit(20, false, false);
    WeaponRotationOffsetController other(remote, nullptr, nullptr, bus_);
    remote->LookRotationData->XInput = 20;
    // The subscriber stays on the same bus, so a list that is still empty after the update means
    // that the remote unit's controller fired nothing for the same input of 20.
    fired.clear();
    other.UpdateController();
    EXPECT_TRUE(fired.empty());
}

TEST_F(WeaponMotionTest, TheCrouchTiltComesWithinItsTimeIsZeroWhileAimingAndReachesRemoteUnits) {
    auto remote = testing::MakeUnit(20, false, false);
    // The remote unit borrows the fixture's views, which is why its tilt can be read from node_
    // below.
    remote->ViewData = unit_->ViewData;
    CrouchRotationController crouch(remote, nullptr, std::make_shared<MovementSettings>());
    remote->MoveData->IsCrouching = true;
    remote->ShootData->IsAiming = true;
    Run(0.1, [&] { crouch.LateUpdateController(); });
    // The unit is crouching already, so the zero is due to aiming. The 0.1 s waited here is twice
    // the time in which the full tilt arrives below.
    EXPECT_EQ(crouch.Ratio(), 0.0f);
    remote->ShootData->IsAiming = false;
    Run(0.05, [&] { crouch.LateUpdateController(); });
    EXPECT_NEAR(crouch.Ratio(), 1.0f, 1e-4f);
    // With default-constructed MovementSettings the full tilt is 20 degrees about z.
    EXPECT_NEAR(node_->transform()->localRotation().eulerAngles().z, 20.0f, 1e-2f);
}

TEST_F(WeaponMotionTest, EveryAnimatorOfTheLocalPlayerIsToldWhetherTheClipIsFull) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The parameter has to be declared on the animator controller as a Bool under this exact name,
    // since it is read back by name below.
    controller->parameters.push_back({"ClipIsFull", engine::AnimatorControllerParameterType::Bool});
    std::vector<engine::Animator*> animators;
    unit_->AnimatorsData = std::make_shared<matchnet::protocol::AnimatorsData>();
    for (auto type :
         {matchnet::protocol::AnimatorType::ThirdPerson, matchnet::protocol::AnimatorType::FirstPerson}) {
        auto* animator = engine::GameObject::Create("Animator")->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller);
        animators.push_back(animator);
        unit_->AnimatorsData->Animators.push_back(MakeAnimatorData(type, animator));
    }
    // This is a reference into the gun's own record, so a change to InClip is there for the
    // controller's next update.
    auto& ammo = testing::AmmoOf(made_[0]->Weapon);
    ammo.ClipSize = 30;
    ammo.InClip = 30;
    WeaponAnimatorUpdateController clip(unit_, nullptr);
    clip.UpdateController();
    for (auto* animator : animators) EXPECT_TRUE(animator->GetBool("ClipIsFull"));
    // One round below ClipSize clears the flag again: it follows the clip on each update and does
    // not latch.
    ammo.InClip = 29;
    clip.UpdateController();
    for (auto* animator : animators) EXPECT_FALSE(animator->GetBool("ClipIsFull"));
}

// ---- recoil ----

class AimRecoilTest : public core::testing::CoreEngineTest {
protected:
    // The member recoil_ is constructed before this body runs, over a group whose records are not
    // yet filled in here. The controller therefore has to read them when it updates, not in its
    // constructor.
    AimRecoilTest() {
        aim_->IdData = std::make_shared<shared::protocol::IdIntData>(10);
        aim_->LocalData = std::make_shared<shared::protocol::LocalData>(
            shared::protocol::Provider<bool()>([] { return true; }));
        aim_->LookRotationData = std::make_shared<shared::protocol::LookRotationData>();
        aim_->LookRotationData->MinDelta = 0.1f;
        aim_->CameraRecoilData = std::make_shared<shared::protocol::CameraRecoilData>();
        aim_->GunRecoilData = std::make_shared<shared::protocol::GunRecoilData>();
        aim_->ShootData = std::make_shared<shared::protocol::ShootData>();
        aim_->MoveData = std::make_shared<shared::protocol::MoveData>();
        auto trigger = std::make_shared<shared::protocol::ShootTrigger>(
            shared::protocol::Provider<rt::DateTime()>([] { return rt::DateTime(0); }));
        // The sign of this value is how a test starts and stops a burst: setting firing_ flips it
        // between 1 and -1, and the lambda reads the flag anew on each call.
        trigger->MinActiveTime = [this] { return firing_ ? 1.0f : -1.0f; };
        aim_->ShootData->ShootTrigger = trigger;
        auto& r = *aim_->CameraRecoilData;
        r.HeatingTime = [] { return 2.0f; };
        r.CoolingTime = [] { return 1.0f; };
        r.HeatingTimeMults = [](std::int32_t) { return 1.0f; };
        r.CoolingSpeedMults = [](std::int32_t) { return 1.0f; };
        r.DeltaMults = [](std::int32_t) { return 1.0f; };
        r.SpeedMults = [](std::int32_t) { return 1.0f; };
        r.ReturnSpeed = [] { return 2.0f; };
        // Up 10 and right 4 over a full heat, from 1 and 0 at no heat.
        r.CameraDeltaRecoil = [](float v, std::int32_t axis) { return axis == 0 ? 1 + 10 * v : 4 * v; };
        // The starting view is away from zero on both axes, so a return to the rest point cannot
        // be mistaken for a reset to 0.
        Rotation()[0] = 5;
        Rotation()[1] = 30;
    }

    shared::protocol::GameCameraRotation& Rotation() { return *aim_->LookRotationData->GameCameraRotation; }
    float Heat() const { return aim_->GunRecoilData->CurrentHeat; }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
            step().Step(kFrame);
            recoil_.UpdateController();
        }
    }

    std::shared_ptr<matchnet::protocol::AimDataGroup> aim_ =
        std::make_shared<matchnet::protocol::AimDataGroup>();
    AimRecoilController recoil_{aim_, nullptr};
    bool firing_ = false;
};

TEST_F(AimRecoilTest, FiringHeatsAlongTheCurvesAndTheViewReturnsToWhereTheBurstStarted) {
    firing_ = true;
    Run(1);
    // HeatingTime is 2 s and its multiplier is 1, so one second of fire gives a heat of 0.5 and
    // two seconds give 1.
    EXPECT_NEAR(Heat(), 0.5f, 1e-4f);
    Run(1);
    EXPECT_NEAR(Heat(), 1.0f, 1e-5f);
    // What moves the view is the change along the curve, not its value. Axis 0 goes from 1 to 11,
    // so the view rises by 10 from 5 to 15; axis 1 goes from 0 to 4 and turns it from 30 to 34.
    EXPECT_NEAR(Rotation()[0], 15.0f, 1e-3f);
    EXPECT_NEAR(Rotation()[1], 34.0f, 1e-3f);

    firing_ = false;
    Run(0.25);
    // A ReturnSpeed of 2 covers the whole deviation in half a second: after 0.25 s half of the 10
    // degrees is gone, 15 - 5 = 10, and after 0.5 s the view is back at 5.
    EXPECT_NEAR(Rotation()[0], 10.0f, 1e-3f);
    EXPECT_GT(Heat(), 0.0f);
    EXPECT_LT(Heat(), 1.0f);
    Run(0.25);
    EXPECT_NEAR(Rotation()[0], 5.0f, 1e-3f);
    EXPECT_NEAR(Rotation()[1], 30.0f, 1e-3f);
    Run(0.01);
    // Heat is exactly 0 just 0.51 s after the burst, although CoolingTime is 1 s.
    EXPECT_EQ(Heat(), 0.0f);
}

TEST_F(AimRecoilTest, TurningByHandEndsTheReturnWhereTheViewIs) {
    firing_ = true;
    Run(1);
    firing_ = false;
    Run(0.1);
    // One frame of hand input is enough to end the return; the input is cleared again before the
    // wait, so the view then has to stay put without it.
    aim_->LookRotationData->XInput = 1;
    Run(0.01);
    aim_->LookRotationData->XInput = 0;
    // One second of fire lifted the view from 5 to about 10, and 0.1 s of return took back about
    // 1. The view is therefore held near 9, clearly apart from the rest point at 5.
    const float held = Rotation()[0];
    Run(0.5);
    EXPECT_FLOAT_EQ(Rotation()[0], held);
    EXPECT_EQ(recoil_._MaxDeviation[0], 0.0f);
}

TEST_F(AimRecoilTest, AWarmBurstKeepsTheEarlierRestPoint) {
    firing_ = true;
    Run(1);
    firing_ = false;
    Run(0.1);
    // The case depends on the second burst starting while the gun is still warm, so the test stops
    // here if the heat has already gone.
    ASSERT_GT(Heat(), 0.0f);
    firing_ = true;
    Run(0.5);
    firing_ = false;
    Run(1);
    // Had the second burst taken a new rest point, the view would settle near 9, where that burst
    // began, and not at 5.
    EXPECT_NEAR(Rotation()[0], 5.0f, 1e-3f);
    EXPECT_NEAR(Rotation()[1], 30.0f, 1e-3f);

    // Death drops the heat and the burst.
    firing_ = true;
    Run(0.5);
    recoil_.OnAimSignal(DeathLocalSignal{aim_->IdData, nullptr, nullptr});
    // No update runs between the signal and these checks, so the handler itself must clear both
    // values.
    EXPECT_EQ(Heat(), 0.0f);
    EXPECT_EQ(recoil_._Deviation[0], 0.0f);
}

TEST(RecoilControllerTest, BindsTheActiveGunsConfigsAndRebuildsThemWhenAWeaponIsDrawn) {
    auto configs = std::make_shared<matchnet::ItemConfigsService>();
    auto heat = std::make_shared<matchnet::ItemHeatConfig>();
    heat->HeatingTime = 2;
    heat->HeatingTimeMults = {1, 0.5f, 2, 3};
    auto camera = std::make_shared<matchnet::ItemCameraRecoilConfig>();
    camera->ReturnSpeed = 7;
    auto container = std::make_shared<matchnet::ItemConfigsContainer>();
    container->RegisterConfig(heat);
    container->RegisterConfig(camera);
    configs->Add("SMG", container);

    auto unit = testing::MakeUnit(10);
    unit->CameraRecoilData = std::make_shared<shared::protocol::CameraRecoilData>();
    unit->GunRecoilData = std::make_shared<shared::protocol::GunRecoilData>();
    testing::GunSpec smg;
    smg.Name = "SMG";
    auto made = testing::Equip(*unit, 1, {testing::MakeGun(1), testing::MakeGun(2, smg)});
    // The controller is built after the guns are equipped and binds the active one, which is the
    // first in the list.
    RecoilController controller(unit, nullptr, configs);
    // The rifle has no configs: their defaults.
    EXPECT_FLOAT_EQ(unit->CameraRecoilData->HeatingTime(), 1.0f);
    unit->ItemEquipmentData->SetActiveItem(made[1]);
    // Changing the active item does not rebind anything by itself. The old values stay in force
    // until OnWeaponChange arrives with this unit's id.
    EXPECT_FLOAT_EQ(unit->CameraRecoilData->HeatingTime(), 1.0f);
    controller.OnWeaponChange({unit->IdData});
    EXPECT_FLOAT_EQ(unit->CameraRecoilData->HeatingTime(), 2.0f);
    EXPECT_FLOAT_EQ(unit->CameraRecoilData->HeatingTimeMults(1), 0.5f);
    // The config lists four multipliers, so index 9 lies past the end and yields the neutral 1.
    EXPECT_FLOAT_EQ(unit->CameraRecoilData->HeatingTimeMults(9), 1.0f);
    EXPECT_FLOAT_EQ(unit->CameraRecoilData->ReturnSpeed(), 7.0f);
    // The camera config sets a ReturnSpeed but no recoil curve, and a missing curve yields 0.
    EXPECT_FLOAT_EQ(unit->CameraRecoilData->CameraDeltaRecoil(0.5f, 0), 0.0f);
}

}  // namespace
}  // namespace fox::battle::weapons
