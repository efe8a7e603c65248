/*
 * Drives the camera context service with battle signals and checks what reaches the scene: virtual
 * camera targets, animator state, respawn cameras, fields of view and the calls recorded by a fake
 * effects updater. The fixture builds the rig, two respawn cameras and two units first, and a test
 * then loads the service and announces units by signal, so a test can also send signals while no
 * unit is known. Effects that come through the animator or a tween need engine steps before they
 * are checked, while others are checked right after the signal. Data flows one way, from the bus
 * through the service into the rig and the updater.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/cameras/CameraContextService.h"
#include "battle/common/match-flow/SpawnSceneObjects.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/CameraSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/PrepareMatchSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/tests/cameras/CameraTestSupport.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/scenes/LoadingFinishedSignal.h"
#include "core/scenes/LoadingScreenCheckSignal.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"
#include "engine/tween/TweenRunner.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::battle::cameras::testing {
namespace {

using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << "x";
    EXPECT_NEAR(a.y, b.y, eps) << "y";
    EXPECT_NEAR(a.z, b.z, eps) << "z";
}

class CameraContextServiceTest : public CameraServicesTest {
protected:
    // The members below are built before this body runs, so the rig and both units are already in
    // the scene here. The project layers must be applied before the wall and scope tests look
    // layers up by name.
    CameraContextServiceTest() {
        core::gameplay::LayerUtils::ApplyProjectLayers(engine().layers());
        auto* spawns = engine::GameObject::Create("Spawns")->AddComponent<SpawnGroupSceneObject>();
        // The position in this list is the team number: the local unit is in team 1, so its
        // respawn camera is respawns_[1].
        for (int t = 0; t < 2; ++t) {
            auto* camera = engine::GameObject::Create("Respawn", spawns->transform());
            respawns_.push_back(camera->AddComponent<RespawnCameraView>());
            spawns->PlayerRespawnCameras.emplace_back(respawns_.back());
        }
        bus_->Subscribe<core::LoadingScreenCheckSignal>(
            [this](const core::LoadingScreenCheckSignal& s) { checks_.push_back(s.MyEventType); }, this);
    }
    // Kept out of the constructor so that a test can choose what happens before and after loading,
    // and can load a second service after unloading the first.
    void Load() {
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<CameraContextService>(
            container());
    }
    // The service with the local unit and a remote killer 5 ahead of it.
    void LoadWithUnits() {
        Load();
        Create(local_);
        killer_.root->transform()->set_position({0, 0, 5});
        Create(killer_);
    }
    // The victim is the local unit, id 10. A negative killer sends a null killer id, while an id
    // that was never created, such as 77, is sent as it is.
    void Die(std::int32_t killer) {
        bus_->FireSignal(DeathLocalSignal{
            std::make_shared<shared::protocol::IdIntData>(10),
            killer < 0 ? nullptr : std::make_shared<shared::protocol::IdIntData>(killer), nullptr});
    }
    // Reads the state of layer 0. A trigger set by a signal shows here after the animator has been
    // stepped, which is why the tests run two frames before they ask.
    std::string State() const { return std::string(rig_.animator->GetCurrentAnimatorStateInfo(0).name); }

    SceneRig rig_;
    // Ids and teams differ on purpose: signals pick a unit by its id (10 local, 20 remote), and
    // the respawn camera is picked by team (1 local, 0 remote).
    CameraUnit local_{10, true, 1};
    CameraUnit killer_{20, false, 0};
    std::vector<RespawnCameraView*> respawns_;
    std::vector<core::LoadingScreenCheckSignal::EventType> checks_;
    std::shared_ptr<CameraContextService> service_;
};

TEST_F(CameraContextServiceTest, LoadPlacesTheLevelCameraAndSwitchesTheRespawnCamerasOff) {
    Load();
    const auto& offset = SceneCameraSettings().SceneCameraPositions;  // the starting values
    ExpectNear(rig_.level->VirtualCamera()->GetTransposer()->FollowOffset, {offset[0], offset[1], offset[2]});
    for (auto* camera : respawns_) EXPECT_FALSE(camera->gameObject()->activeSelf());
    EXPECT_EQ(service_->Data().get(), rig_.rig);  // before any unit: the scene rig
}

TEST_F(CameraContextServiceTest, TheLocalUnitSwitchesTheRigOnAndPointsTheShotsAtIt) {
    LoadWithUnits();
    step().StepFrames(2, 0.02);
    EXPECT_EQ(State(), "Fps");
    // The loading screen hears about the camera exactly once, however many units are created: two
    // are announced here and one check arrives.
    ASSERT_EQ(checks_.size(), 1u);
    EXPECT_EQ(checks_.front(), core::LoadingScreenCheckSignal::EventType::CameraSet);
    EXPECT_EQ(rig_.scripted->VirtualCamera()->Follow(), local_.nest);
    EXPECT_EQ(rig_.scripted->VirtualCamera()->LookAt(), local_.chest);
    EXPECT_TRUE(rig_.main->enabled());
    EXPECT_EQ(rig_.fps->VirtualCamera()->Follow(), nullptr);  // the first person waits for the driver
    bus_->FireSignal(ChangeDriverSignal{local_.data});
    EXPECT_EQ(rig_.fps->VirtualCamera()->Follow(), local_.followed);
    bus_->FireSignal(ChangeDriverSignal{killer_.data});  // not the local player: nothing
    EXPECT_EQ(rig_.fps->VirtualCamera()->Follow(), local_.followed);
}

// The death camera's nest for killers around the victim (radius 3, rear sector of 90 degrees).
TEST_F(CameraContextServiceTest, TheDeathCameraStaysInTheRearSectorAndInFrontOfWalls) {
    LoadWithUnits();
    // Just the height of this nest survives in the results below. The horizontal part is rebuilt
    // at radius 3, so the z of -2 becomes -3. The first argument points from the killer to the
    // victim: a killer ahead at +z gives (0, 0, -1).
    const Vector3 nest{0, 1.8f, -2};
    // A level killer in front: straight behind.
    ExpectNear(service_->DeathCameraOffset({0, 0, -1}, nest), {0, 1.8f, -3});
    // A killer exactly behind: 45 degrees off the back on the positive side.
    const Vector3 behind = service_->DeathCameraOffset({0, 0, 1}, nest);
    // Half of the 90 degree sector. At radius 3 this puts the camera about 2.12 to the side and
    // 2.12 to the rear, so it does not end up in front of the victim when the killer is behind.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::back, {behind.x, 0, behind.z}, Vector3::up), 45.0f, 1e-3f);
    EXPECT_NEAR(Vector3(behind.x, 0, behind.z).magnitude(), 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(behind.y, 1.8f);
    // A killer high above and a little ahead: the horizontal part is short.
    const Vector3 above = service_->DeathCameraOffset(Vector3(0, -10, -1).normalized(), nest);
    // The horizontal share of the normalised direction is 1/√101, about 0.1, which at radius 3
    // leaves about 0.3. That lies between the two bounds: shorter than the full radius, yet not
    // collapsed to zero.
    EXPECT_LT(Vector3(above.x, 0, above.z).magnitude(), 0.5f);
    EXPECT_GT(Vector3(above.x, 0, above.z).magnitude(), 0.0f);

    // A wall between the chest and the spot behind: in front of the unit.
    auto* wall = engine::GameObject::Create("Wall");
    wall->set_layer(engine::LayerMask::NameToLayer("Base"));
    // The wall is centred at chest height and spans z from -2.1 to -1.9, between the unit at 0 and
    // the wanted spot at -3.
    wall->transform()->set_position({0, 1.35f, -2});
    wall->AddComponent<engine::BoxCollider>()->set_size({4, 4, 0.2f});
    step().Step(0.02);
    // The spot is mirrored through the unit, from z -3 to z 3, with the height kept.
    ExpectNear(service_->DeathCameraOffset({0, 0, -1}, nest), {0, 1.8f, 3});
}

TEST_F(CameraContextServiceTest, ALocalDeathFadesTheEffectsAndRunsTheScriptedShotFromTheKiller) {
    LoadWithUnits();
    step().Step(0.02);
    Die(20);
    // Checked with no step after the death: the nest is moved while the signal is handled, before
    // the scripted shot starts to show.
    ExpectNear(local_.nest->localPosition(), {0, 1.8f, -3});  // the killer is ahead
    EXPECT_EQ(updater_->calls.back(), "fade");
    step().StepFrames(2, 0.02);
    EXPECT_EQ(State(), "Scripted");
    auto* composer = rig_.scripted->VirtualCamera()->GetComposer();
    // The composer's screen height blends from the middle upwards: at least 0.5 just after the
    // shot starts, and 0.75 once the 1.2 seconds below have passed.
    EXPECT_GE(composer->ScreenY, 0.5f);
    step().RunFor(1.2, 0.05);
    EXPECT_NEAR(composer->ScreenY, 0.75f, 1e-4f);

    // A killer never seen is treated as none: the point ahead of the victim.
    local_.nest->set_localPosition({0, 1.8f, -2});
    // The nest was put back to z -2 first, so reaching -3 proves that this death moved it and that
    // the value is not left over from the earlier one.
    Die(77);
    ExpectNear(local_.nest->localPosition(), {0, 1.8f, -3});
    // Another unit's death moves nothing.
    local_.nest->set_localPosition({0, 1.8f, -2});
    bus_->FireSignal(DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(20), nullptr, nullptr});
    ExpectNear(local_.nest->localPosition(), {0, 1.8f, -2});
}

TEST_F(CameraContextServiceTest, RespawnUnlockAndResurrectionSwitchTheTeamsRespawnCameraAndResetTheShots) {
    LoadWithUnits();
    step().StepFrames(2, 0.02);
    Die(20);
    step().StepFrames(2, 0.02);
    // Drops the calls made by the death, so the exact list below holds just what the unlock asked
    // for.
    updater_->calls.clear();
    bus_->FireSignal(RespawnIsUnlockedSignal{});
    EXPECT_TRUE(respawns_[1]->gameObject()->activeSelf());  // the local unit's team
    EXPECT_FALSE(respawns_[0]->gameObject()->activeSelf());
    EXPECT_EQ(updater_->calls,
              (std::vector<std::string>{"fading off", "desaturation 0.000000", "aberration 0.000000"}));

    auto* look = rig_.freeLook;
    // The free look camera gets a target and an offset here so that the reset made by the
    // resurrection can be seen; without them the null and zero checks would hold from the start.
    look->SetLookAndFollow(local_.chest);
    look->transform()->set_localPosition({1, 2, 3});
    updater_->calls.clear();
    bus_->FireSignal(ResurrectSignal{std::make_shared<shared::protocol::IdIntData>(10)});
    step().StepFrames(2, 0.02);
    EXPECT_FALSE(respawns_[1]->gameObject()->activeSelf());
    EXPECT_EQ(State(), "Fps");
    EXPECT_EQ(updater_->calls, (std::vector<std::string>{"desaturation 0.000000", "aberration 0.000000"}));
    EXPECT_EQ(look->VirtualCamera()->Follow(), nullptr);
    EXPECT_EQ(look->VirtualCamera()->LookAt(), nullptr);
    ExpectNear(look->transform()->localPosition(), Vector3::zero);

    // After the end: the effects are cut for good and a resurrection changes nothing.
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    EXPECT_EQ(updater_->calls.back(), "cut");
    // The death after the end still brings up the scripted shot. Its calls are cleared before the
    // resurrection, so the empty list and the unchanged state speak for the resurrection alone.
    Die(20);
    step().StepFrames(2, 0.02);
    updater_->calls.clear();
    bus_->FireSignal(ResurrectSignal{std::make_shared<shared::protocol::IdIntData>(10)});
    step().StepFrames(2, 0.02);
    EXPECT_TRUE(updater_->calls.empty());
    EXPECT_EQ(State(), "Scripted");
}

TEST_F(CameraContextServiceTest, AHitFlashCountsOnlyForTheLivingLocalUnitAndTheFixedStepTicksTheEffects) {
    Load();
    // No unit exists yet, so the flash has nobody to count for and is dropped, not kept for later.
    bus_->FireSignal(PostProccessCameraSignal{0.5f});
    EXPECT_TRUE(updater_->calls.empty());
    Create(local_);
    bus_->FireSignal(PostProccessCameraSignal{0.5f});
    EXPECT_EQ(updater_->calls, (std::vector<std::string>{"add 1.000000"}));  // × AberrationModA
    local_.death->IsDead = true;
    bus_->FireSignal(PostProccessCameraSignal{0.5f});
    // The size stays at the one call made while the unit lived.
    EXPECT_EQ(updater_->calls.size(), 1u);
    step().RunFor(0.1, 0.02);
    EXPECT_GT(updater_->ticks, 0);
}

TEST_F(CameraContextServiceTest, FieldOfViewRequestsOfAnyUnitBlendBothCamerasAndANewOneEndsTheRunningBlends) {
    LoadWithUnits();
    rig_.fps->VirtualCamera()->Lens.FieldOfView = 60;
    rig_.hands->set_fieldOfView(40);
    // Another unit's id still changes the local cameras.
    bus_->FireSignal(
        weapons::ChangeFovSignal{30, 20, 1.0f, std::make_shared<shared::protocol::IdIntData>(20)});
    step().RunFor(0.5, 0.05);
    // Half of the one-second blend from 60 to 30 has run. The check asks for a value strictly
    // between the ends, so it does not depend on the easing curve.
    const float midway = rig_.fps->VirtualCamera()->Lens.FieldOfView;
    EXPECT_LT(midway, 60.0f);
    EXPECT_GT(midway, 30.0f);
    bus_->FireSignal(
        weapons::ChangeFovSignal{90, 50, 0.2f, std::make_shared<shared::protocol::IdIntData>(10)});
    // The first blend had half a second left. Running a full second gives it time to pull the
    // views to 30 and 20 if it were still alive, so ending at 90 and 50 shows that it was stopped.
    step().RunFor(1.0, 0.05);
    EXPECT_NEAR(rig_.fps->VirtualCamera()->Lens.FieldOfView, 90.0f, 1e-3f);
    EXPECT_NEAR(rig_.hands->fieldOfView(), 50.0f, 1e-3f);
}

TEST_F(CameraContextServiceTest, TheScopeHidesTheHands) {
    // The project's layer of that name.
    const int handsLayer = engine::LayerMask::GetMask({CameraContextService::PlayerHandsLayer});
    // An unknown layer name would give mask 0, and the on and off checks below could then not be
    // told apart.
    ASSERT_NE(handsLayer, 0);
    Load();
    bus_->FireSignal(ActivateSecondCameraSignal{nullptr, true});
    EXPECT_EQ(rig_.hands->cullingMask(), handsLayer);
    bus_->FireSignal(ActivateSecondCameraSignal{nullptr, false});
    EXPECT_EQ(rig_.hands->cullingMask(), 0);
}

// The pre-match desaturation asked for before the camera is set: what is left at loading's end.
TEST_F(CameraContextServiceTest, AnEarlyDesaturationPlaysOnlyWhatIsLeftAtLoadingsEndFromOneSecond) {
    struct Case {
        float seconds, loading;
        bool plays;
    };
    // The first case has 2 - 1.5 = 0.5 seconds left, under one second, and plays nothing. The
    // second has 3 - 1 = 2 seconds left and plays.
    for (const Case& c : {Case{2.0f, 1.5f, false}, Case{3.0f, 1.0f, true}}) {
        SCOPED_TRACE(c.seconds);
        Load();
        bus_->FireSignal(StartDesaturationSignal{c.seconds});
        step().RunFor(c.loading, 0.05);
        // The unit is announced after the wait, so the desaturation request reaches a service
        // whose camera is not set yet.
        Create(local_);
        bus_->FireSignal(core::LoadingFinishedSignal{});
        step().RunFor(0.3, 0.05);
        if (!c.plays) {
            EXPECT_TRUE(updater_->forcedValues.empty());
        } else {
            ASSERT_FALSE(updater_->forcedValues.empty());
            // Exponential ease-in from 1: hardly moved after the first steps.
            EXPECT_GT(updater_->forcedValues.back(), 0.95f);
            // Together with the 0.3 seconds above this makes 2.8, enough for the 2 seconds that
            // were left.
            step().RunFor(2.5, 0.05);
            EXPECT_NEAR(updater_->forcedValues.back(), 0.0f, 1e-4f);
        }
        // Unloading ends this service's part on the shared bus, so the next case starts with a
        // fresh one. The updater outlives both, which is why its values are cleared too.
        core::ServiceInitializationExtensions::UnregisterAndUnloadService(container(), service_);
        updater_->forcedValues.clear();
    }
}

TEST_F(CameraContextServiceTest,
       ADesaturationOnceTheCameraIsSetFallsFromNearlyFullAndTheConsoleForcesAValue) {
    LoadWithUnits();
    bus_->FireSignal(StartDesaturationSignal{1.0f});
    step().Step(0.05);
    step().Step(0.05);
    ASSERT_FALSE(updater_->forcedValues.empty());
    // The fall starts a little below full, unlike the early request, which starts from 1.
    EXPECT_LE(updater_->forcedValues.front(), 0.95f);
    EXPECT_GT(updater_->forcedValues.front(), 0.8f);
    step().RunFor(1.2, 0.05);
    EXPECT_NEAR(updater_->forcedValues.back(), 0.0f, 1e-4f);
    bus_->FireSignal(SetDesaturationSignal{0.4f});
    // The console value arrives within the signal itself, with no step in between, and takes the
    // forced path.
    EXPECT_FLOAT_EQ(updater_->forcedValues.back(), 0.4f);
}

}  // namespace
}  // namespace fox::battle::cameras::testing
