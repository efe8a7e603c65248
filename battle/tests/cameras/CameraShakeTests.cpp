/*
 * Checks three layers of camera motion: the shake that decays over time, the service that turns
 * shots and blasts into recoil and shakes on the unit's shake node, and the noise added to a
 * transform. Random results are made predictable by seeding the service's generator and replaying
 * the same draws on a second generator with the same seed, so the draw order is part of what is
 * tested. Time moves by explicit Tick calls in the shake tests, so the expected intensities can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/common/cameras/CameraShake.h"
#include "battle/common/cameras/CameraShakeService.h"
#include "battle/common/cameras/TransformNoise.h"
#include "battle/common/signals/CameraSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/units/data/UnitDataGroups.h"
#include "battle/tests/cameras/CameraTestSupport.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::battle::cameras::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

// A requested intensity of 0 is lifted to the floor of 0.15. It falls in a straight line: after
// 0.5 of 1 second it is 0.15 × 0.5 = 0.075. The next tick overshoots the end at 1.1 seconds, and
// the result stops at 0 and does not turn negative.
TEST(CameraShake, AShakeOfNothingStillShakesAtTheFloorIntensityForItsDuration) {
    CameraShake shake(std::make_shared<CameraShakeSettings>());
    shake.ShakeOnce(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(shake.TargetIntensity(), 0.15f);
    shake.Tick(0.5f);
    EXPECT_NEAR(shake.CurrentIntensity(), 0.075f, 1e-5f);
    shake.Tick(0.6f);
    EXPECT_EQ(shake.CurrentIntensity(), 0.0f);
    EXPECT_EQ(shake.PositionOffset(), Vector3::zero);
}

TEST(CameraShake, AShorterShakeDuringALongerOneRaisesTheIntensityWithoutShorteningIt) {
    CameraShake shake(std::make_shared<CameraShakeSettings>());
    shake.ShakeOnce(1.0f, 2.0f);
    for (int i = 0; i < 10; ++i) shake.Tick(0.1f);
    // One of two seconds has passed, so the intensity of 1 has dropped to 0.5 with 1 second left.
    EXPECT_NEAR(shake.CurrentIntensity(), 0.5f, 1e-4f);
    shake.ShakeOnce(0.5f, 0.5f);
    // The new 0.5 is added to the current 0.5, not to the old target. The time left is the longer
    // of the remaining 1 second and the new 0.5.
    EXPECT_NEAR(shake.TargetIntensity(), 1.0f, 1e-4f);
    EXPECT_NEAR(shake.ShakeDurationTimeLeft(), 1.0f, 1e-4f);
    // The full duration is reset to the time left. The fall is measured against it: with the old 2
    // seconds, the check below would give 1 × 0.5 / 2 = 0.25 instead of 0.5.
    EXPECT_NEAR(shake.ShakeDurationTime(), 1.0f, 1e-4f);
    shake.Tick(0.5f);
    EXPECT_NEAR(shake.CurrentIntensity(), 0.5f, 1e-3f);  // from the new target to 0 over the last second
    shake.Tick(0.6f);
    EXPECT_EQ(shake.CurrentIntensity(), 0.0f);
}

TEST(CameraShake, TheOffsetsAreTheNoiseScaledByTheAmplitudesAndTheIntensity) {
    auto settings = std::make_shared<CameraShakeSettings>();
    settings->Roughness = 2.0f;
    settings->PositionAmplitude = {1, 2, 3};
    settings->RotationAmplitude = {10, 0, 0};
    CameraShake shake(settings);
    shake.ShakeOnce(1.0f, 10.0f);
    // The noise is read at time × roughness, 0.25 × 2 = 0.5. Position uses that point and rotation
    // its negative, so the two do not move in step.
    shake.Tick(0.25f);
    // Nearly full but not 1: 0.25 of 10 seconds have passed, so k is 0.975 and the checks also
    // cover the scaling by intensity.
    const float k = shake.CurrentIntensity();
    const Vector3 n = CameraShake::SampleNoise(0.5f);
    EXPECT_NEAR(shake.PositionOffset().x, n.x * k, 1e-5f);
    EXPECT_NEAR(shake.PositionOffset().y, n.y * 2 * k, 1e-5f);
    EXPECT_NEAR(shake.PositionOffset().z, n.z * 3 * k, 1e-5f);
    EXPECT_EQ(shake.RotationOffset(), Quaternion::Euler(CameraShake::SampleNoise(-0.5f).x * 10 * k, 0, 0));
}

// The local unit with a named rifle whose camera recoil forces the shots use.
class CameraShakeServiceTest : public CameraServicesTest {
protected:
    // The recoil config and the item service are registered before the shake service loads, and
    // the unit is announced last, so the service is already listening when its data arrives. The
    // config is found through the item's name, so "Rifle" must match in the config entry and in
    // the name definition.
    CameraShakeServiceTest() {
        RegisterUnitDataGroups();
        auto recoil = std::make_shared<matchnet::ItemCameraRecoilConfig>();
        // As the shot tests show, the first force is the largest roll in degrees and the second
        // the largest shift in thousandths of a unit.
        recoil->NormalCameraForce = {10, 20, 5, 3};
        recoil->AimCameraForce = {1, 2, 5, 3};
        auto configs = std::make_shared<matchnet::protocol::ItemConfigsContainer>();
        configs->RegisterConfig(recoil);
        items_->Add("Rifle", configs);
        recoil_ = recoil;
        container().RegisterInstance(items_);
        service_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<CameraShakeService>(container());
        auto name = std::make_shared<shared::ItemNameDef>();
        name->Name = std::string("Rifle");
        auto definitions = std::make_shared<shared::protocol::ItemDefinitionData>(
            shared::protocol::ItemDefinitionData::DefList{name});
        auto rifle = std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(1),
            std::make_shared<shared::protocol::WrappedDefinitionsData>(definitions)});
        equipment_->SetActiveItem(
            std::make_shared<matchnet::protocol::WeaponConstructData>(rifle, matchnet::protocol::ItemList{}));
        Create(local_);
    }
    // Sends a shot by the given unit with a null hit list, since the recoil needs nothing but the
    // shooter.
    void Shoot(std::int32_t id = 10) {
        bus_->FireSignal(std::make_shared<matchnet::protocol::ShootNetworkSignal>(
            std::make_shared<shared::protocol::IdIntData>(id),
            rt::Nullable<std::vector<std::shared_ptr<shared::protocol::HitData>>>()));
    }

    std::shared_ptr<matchnet::ItemConfigsService> items_ = std::make_shared<matchnet::ItemConfigsService>();
    std::shared_ptr<matchnet::ItemCameraRecoilConfig> recoil_;
    // This and the equipment must stay declared above the unit: members are built in declaration
    // order, and the unit's data list takes both pointers when it is constructed. Tests change
    // them later, and the unit's data refers to the same objects.
    std::shared_ptr<shared::protocol::ShootData> shoot_ = std::make_shared<shared::protocol::ShootData>();
    std::shared_ptr<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>
        equipment_ = std::make_shared<matchnet::protocol::ItemEquipmentData<
            std::shared_ptr<matchnet::protocol::WeaponConstructData>>>();
    CameraUnit local_{10, true, 0, {shoot_, equipment_}};
    std::shared_ptr<CameraShakeService> service_;
};

TEST_F(CameraShakeServiceTest, AShotKicksInTheSeededDrawOrderAndOnlyTheLocalUnitsShotsCount) {
    Shoot(20);
    // A remote shot does not even load the recoil config; that happens at the local unit's first
    // shot.
    EXPECT_EQ(service_->RecoilConfig(), nullptr);
    // Seeded right before the shot under test, so that the generator below starts from the same
    // point as the service's.
    service_->Random().InitState(7);
    Shoot();
    ASSERT_EQ(service_->RecoilConfig(), recoil_);
    engine::Random::Generator draws(7);
    // The roll lies between a fifth of the force and the whole force, 2 to 10 degrees here, and
    // its sign comes from the next draw.
    const float roll = draws.Range(2.0f, 10.0f);
    const float rollSign = draws.value() > 0.5f ? 1.0f : -1.0f;
    // A force of 20 gives at most 0.02 units, so the sideways shift is between 0.004 and 0.02 in
    // either direction.
    const float m = 20.0f / 1000.0f;
    const float x = draws.Range(0.2f * m, m) * (draws.value() > 0.5f ? 1.0f : -1.0f);
    // No sign is drawn for the vertical shift: the kick goes upwards.
    const float y = draws.Range(0.2f * m, m);
    EXPECT_EQ(service_->TargetRotation(), Quaternion::AngleAxis(roll * rollSign, Vector3::forward));
    EXPECT_NEAR(service_->TargetMove().x, x, 1e-6f);
    // The kick is added to where the node stands, and the unit places its shake node at height
    // 1.6.
    EXPECT_NEAR(service_->TargetMove().y, 1.6f + y, 1e-6f);  // from the node's height
}

TEST_F(CameraShakeServiceTest, TwoShotsInAFrameStartFromTheSamePoseAndAimingUsesTheAimForces) {
    service_->Random().InitState(3);
    Shoot();
    service_->Random().InitState(3);
    Shoot();  // the same draws from the same pose: the first kick is overwritten, not added to
    engine::Random::Generator draws(3);
    const float roll = draws.Range(2.0f, 10.0f) * (draws.value() > 0.5f ? 1.0f : -1.0f);
    // With no tick between the shots the node has not moved, so both kicks begin at the same pose.
    // Had they been added up, the roll would be twice this one.
    EXPECT_EQ(service_->TargetRotation(), Quaternion::AngleAxis(roll, Vector3::forward));

    // Aiming is read at the time of the shot, so the same loaded config now yields its aim forces:
    // a roll of 0.2 to 1 degree.
    shoot_->IsAiming = true;
    service_->Random().InitState(3);
    Shoot();
    engine::Random::Generator aimed(3);
    const float small = aimed.Range(0.2f, 1.0f) * (aimed.value() > 0.5f ? 1.0f : -1.0f);
    EXPECT_EQ(service_->TargetRotation(), Quaternion::AngleAxis(small, Vector3::forward));
}

TEST_F(CameraShakeServiceTest, TheKickSpringsBackAndABlastShakesTheNodeAndFlashesTheScreen) {
    std::vector<float> flashes;
    bus_->Subscribe<PostProccessCameraSignal>(
        [&](const PostProccessCameraSignal& s) { flashes.push_back(s.AbberationValue); }, this);
    Shoot();
    service_->Tick(0.02f);
    EXPECT_NE(local_.shake->localRotation(), Quaternion::identity);
    // Four seconds of ticks let the spring settle. It comes to rest at local zero, not at the
    // height of 1.6 where the node was created.
    for (int i = 0; i < 200; ++i) service_->Tick(0.02f);
    EXPECT_LT(Vector3::Distance(local_.shake->localPosition(), Vector3::zero), 1e-3f);

    service_->ShakeCamera({0.7f, 9, 9}, 0.5f, 0.25f, true);
    // The earlier kick left no shake behind, so the target is 0.7 itself. It lies above the floor
    // of 0.15, which therefore plays no part.
    EXPECT_FLOAT_EQ(service_->CameraShaker()->TargetIntensity(), 0.7f);  // only the force's x counts
    EXPECT_EQ(flashes, (std::vector<float>{0.25f}));
    // A tenth of the 0.5 second shake has passed, so some intensity must remain.
    service_->Tick(0.1f);
    EXPECT_GT(service_->CameraShaker()->CurrentIntensity(), 0.0f);
}

TEST_F(CameraShakeServiceTest, AWeaponChangeAfterTheFirstShotReloadsTheRecoilConfig) {
    Shoot();
    ASSERT_EQ(service_->RecoilConfig(), recoil_);
    equipment_->SetActiveItem(nullptr);
    // Clearing the active item drops the config at once, without waiting for another shot, so the
    // old weapon's forces cannot linger.
    EXPECT_EQ(service_->RecoilConfig(), nullptr);
}

// Uses the engine fixture because the applier test needs a real scene transform.
class TransformNoiseTest : public engine::testing::EngineTest {};

TEST_F(TransformNoiseTest, DisabledNoiseGivesNothingAndLayersAddUp) {
    auto settings = std::make_shared<TransformNoiseSettings>();
    // A flat curve of 1: the speed given to UpdateNoise does not change the strength, and the
    // expected values need no velocity term.
    settings->NoiseMultiplierOverVelocity = engine::AnimationCurve::Linear(0, 1, 1, 1);
    settings->PositionNoises = {PerlinNoise({1, 1, 1}, {1, 1, 1}), PerlinNoise({2, 0, 0}, {0.5f, 1, 1})};
    // Replaces the random source, so each offset is 0.25 and the same noise can be sampled by
    // hand.
    auto fixed = [](float, float) { return 0.25f; };
    TransformNoise noise(
        settings, [] { return false; }, fixed);
    EXPECT_EQ(noise.NoiseData().Offsets, Vector3(0.25f, 0.25f, 0.25f));
    noise.UpdateNoise({1, 0, 0});
    PerlinNoiseData data{Vector3::zero, Vector3(0.25f, 0.25f, 0.25f)};
    const Vector3 sum = settings->PositionNoises[0].GetPositionNoise(data) +
                        settings->PositionNoises[1].GetPositionNoise(data);
    // The two layers are summed first and the sum is then halved, so neither layer replaces the
    // other.
    EXPECT_NEAR(noise.NoisedPosition().x, sum.x * 0.5f, 1e-6f);
    // The noise shares the settings object, so switching it off works on the live instance without
    // building a new one.
    settings->Enabled = false;
    EXPECT_EQ(noise.NoisedPosition(), Vector3::zero);
    EXPECT_EQ(noise.NoisedRotation(), Quaternion::identity);
}

TEST_F(TransformNoiseTest, AdditiveNoiseAppliedTwiceLeavesTheBaseAndOneNoise) {
    auto settings = std::make_shared<TransformNoiseSettings>();
    settings->NoiseMultiplierOverVelocity = engine::AnimationCurve::Linear(0, 1, 1, 1);
    settings->PositionNoises = {PerlinNoise({1, 1, 1}, {1, 1, 1})};
    auto noise = std::make_shared<TransformNoise>(
        settings, [] { return true; }, [](float, float) { return 3.0f; });
    auto* target = engine::GameObject::Create("Target")->transform();
    target->set_localPosition({1, 2, 3});
    NoiseApplier applier(noise, {engine::Ref<engine::Transform>(target)});
    noise->UpdateNoise({});
    applier.ApplyNoise();
    // The second call must take off the noise of the first before adding its own. Otherwise the
    // target would end at its base plus twice the noise, and would drift further with each call.
    applier.ApplyNoise();
    const Vector3 expected = Vector3(1, 2, 3) + noise->NoisedPosition();
    EXPECT_NEAR(target->localPosition().x, expected.x, 1e-6f);
    EXPECT_NEAR(target->localPosition().z, expected.z, 1e-6f);
    EXPECT_EQ(target->localRotation(), noise->NoisedRotation());
    applier.Additive = false;
    target->set_localPosition({5, 5, 5});
    applier.ApplyNoise();
    // Without the additive mode the base of (5, 5, 5) is thrown away and the noise becomes the
    // whole local position.
    EXPECT_EQ(target->localPosition(), noise->NoisedPosition());
}

}  // namespace
}  // namespace fox::battle::cameras::testing
