/*
 * Checks how animator signals become parameter values, layer weights and released blocker keys on
 * test units built by MakeAnimUnit. One fixture feeds signals straight into a
 * UnitActionAnimatorProcessor, another sends them over the signal bus through
 * AnimationContextService, and the last drives UnitAnimatorLayersProcessor. A signal sets the
 * flags at once, but the key it carries is released by a later tick, so the tests alternate
 * signals and flag changes with Tick or step calls. State carries over from step to step within a
 * test, so the order of its lines matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/animation/AnimationContextService.h"
#include "battle/animation/AnimationController.h"
#include "battle/common/animation/WeaponRig.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/signals/EndGameSignals.h"
#include "battle/common/signals/FeedbackSignals.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitDataGroups.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/logging/ScopedCaptureLog.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::battle {
namespace {

using Kind = engine::AnimatorControllerParameterType;
using weapons::AimingAnimatorSignal;
using weapons::LayerAnimatorSignal;
using weapons::PistolSelectAnimatorSignal;
using weapons::ReloadGunAnimatorSignal;
using weapons::RemoveGunAnimatorSignal;
using weapons::SetGunIdSignal;
using weapons::ShutDownAnAnimator;
using weapons::StateBlockerKey;
using weapons::TackleAnimatorSignal;
using weapons::WeaponViewesIsCachedSignal;

// A unit animator's controller: the action parameters it is driven by and the weapon layer.
std::shared_ptr<engine::AnimatorController> AnimUnitController(bool weaponLayer) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // Grenade_Select and Tackle are in none of these lists. SignalsSetTheirParameters relies on
    // that when it sends a tackle signal and expects no warning, so adding them here would empty
    // that check.
    for (const char* name :
         {"Input", "Horizontal", "Vertical", "Aim", "MoveSet_ID", "HitX", "HitZ", "WeaponRotationCurve"})
        controller->parameters.push_back({name, Kind::Float});
    for (const char* name :
         {"Reload", "IsPartialReloading", "Pistol_Select", "EquipItem", "IsAiming", "IsDead"})
        controller->parameters.push_back({name, Kind::Bool});
    // The trailing true is the default value, which makes this the one bool here that starts set.
    // The shutdown checks write false first and then expect true again.
    controller->parameters.push_back({"ClipIsFull", Kind::Bool, 0, 0, true});
    for (const char* name : {"Gun_Shoot", "ForceSwitchWeapon", "AimingTrigger", "HitTrigger"})
        controller->parameters.push_back({name, Kind::Trigger});
    controller->parameters.push_back({"GunId", Kind::Int});
    controller->parameters.push_back({"HitSector", Kind::Int});
    // The base layer goes in first, so the weapon layer, when asked for, gets index 1. LayersTest
    // asserts that index and reads back the starting weight of 1.
    controller->layers.push_back({"Base Layer", 1, false, {{"Idle"}}, "", {}});
    if (weaponLayer) controller->layers.push_back({"Weapon_rotation", 1, true, {{"Hold"}}, "", {}});
    return controller;
}

// Handles to one test unit. The root and the animators are plain pointers that the struct does not
// free. The group and data members are built from the same component pointers, so a test can read
// through the group what a service changed through the data.
struct AnimUnit {
    std::int32_t id = 0;
    engine::GameObject* root = nullptr;
    std::vector<engine::Animator*> animators;
    std::shared_ptr<AnimatorDataGroup> group;
    std::shared_ptr<shared::protocol::UnitData> data;
};

// A unit with the body animator, and for the local player's unit the camera's and the hands' too.
AnimUnit MakeAnimUnit(std::int32_t id, bool local, bool weaponLayer = true) {
    AnimUnit u;
    u.id = id;
    u.root = engine::GameObject::Create("AnimUnit" + std::to_string(id));
    auto animators = std::make_shared<matchnet::protocol::AnimatorsData>();
    // This order fixes the indexes the tests use in AnimUnit::animators: 0 is the body, 1 the
    // camera and 2 the hands. A remote unit has index 0 only.
    const std::vector<matchnet::protocol::AnimatorType> kinds =
        local ? std::vector{matchnet::protocol::AnimatorType::ThirdPerson,
                            matchnet::protocol::AnimatorType::Camera,
                            matchnet::protocol::AnimatorType::FirstPerson}
              : std::vector{matchnet::protocol::AnimatorType::ThirdPerson};
    for (auto kind : kinds) {
        auto* object = engine::GameObject::Create("Animated", u.root->transform());
        auto* animator = object->AddComponent<engine::Animator>();
        // Each animator gets a controller instance of its own, so the animators of a unit share no
        // controller object.
        animator->set_runtimeAnimatorController(AnimUnitController(weaponLayer));
        u.animators.push_back(animator);
        animators->Animators.push_back(MakeAnimatorData(kind, animator));
    }
    u.group = std::make_shared<AnimatorDataGroup>();
    u.group->IdData = std::make_shared<shared::protocol::IdIntData>(id);
    u.group->AnimatorsData = animators;
    u.group->ViewData = std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(u.root));
    u.group->CurrentClientData = std::make_shared<shared::protocol::CurrentClientData>(local);
    // Locality is given twice, as a plain value in CurrentClientData and as a callback here. The
    // callback captures the flag by value, so it stays valid after this function returns.
    u.group->LocalData = std::make_shared<shared::protocol::LocalData>([local] { return local; });
    // Wraps the five components of the group for DataCreatedSignal. Tests that build a processor
    // by hand take the group directly and never touch this.
    u.data = std::make_shared<shared::protocol::UnitData>(
        shared::protocol::CompositeData::DataList{u.group->IdData, u.group->AnimatorsData, u.group->ViewData,
                                                  u.group->CurrentClientData, u.group->LocalData});
    return u;
}

// Drives the action processor without a service or a bus: the test itself plays the part of the
// sender and of the frame loop. The pistol_ member is the flag the processor asks for through a
// callback.
class ActionAnimatorTest : public testing::BattleServicesTest {
protected:
    // Its actions hold the processor: it stays where it is made.
    std::unique_ptr<UnitActionAnimatorProcessor> Processor(const AnimUnit& u,
                                                           std::vector<WeaponRigSync*> rigs = {}) {
        // The callback captures the fixture and reads pistol_ when it is called, so a test may
        // flip the flag after construction. The processor must not outlive the fixture for the
        // same reason.
        auto p = std::make_unique<UnitActionAnimatorProcessor>(u.group->AnimatorsData, nullptr,
                                                               std::move(rigs), [this] { return pistol_; });
        // The actions are set up before the processor is handed out, so a test can send its first
        // signal right away.
        p->SetupActions();
        return p;
    }
    // Signals carry the very id object the unit's group holds, not a new one with the same number.
    std::shared_ptr<shared::protocol::IdIntData> Id(const AnimUnit& u) const { return u.group->IdData; }
    bool pistol_ = false;
};

// A remote unit has one animator, so a full reload adds one blocker entry. The entry outlives its
// key by a tick: the tick that finds Reload false switches the key off and still leaves 1 entry,
// and the next tick leaves 0.
TEST_F(ActionAnimatorTest, ARemoteReloadKeyFollowsTheBodyFlagAndDropsATickAfter) {
    AnimUnit remote = MakeAnimUnit(10, false);
    const auto processor = Processor(remote);
    auto& p = *processor;
    auto key = std::make_shared<StateBlockerKey>();
    p.OnSignal(ReloadGunAnimatorSignal{Id(remote), key, false});
    EXPECT_TRUE(remote.animators[0]->GetBool("Reload"));
    EXPECT_FALSE(remote.animators[0]->GetBool("IsPartialReloading"));  // a full reload leaves it
    // Reload is still true during this tick, so the key has to stay active. Only the flag going
    // down may end it, not the passing of a tick.
    p.Tick();
    EXPECT_TRUE(key->GetIsActive());
    remote.animators[0]->SetBool("Reload", false);  // the clip ended
    p.Tick();
    EXPECT_FALSE(key->GetIsActive());
    EXPECT_EQ(p.BlockerProcessors().size(), 1u);
    p.Tick();
    EXPECT_TRUE(p.BlockerProcessors().empty());
    // A partial reload holds the key through both flags.
    auto partial = std::make_shared<StateBlockerKey>();
    p.OnSignal(ReloadGunAnimatorSignal{Id(remote), partial, true});
    EXPECT_TRUE(remote.animators[0]->GetBool("IsPartialReloading"));
    // One animator times two flags, Reload and IsPartialReloading, gives 2. The list was empty
    // before this signal, so no older entry is counted.
    EXPECT_EQ(p.BlockerProcessors().size(), 2u);
}

// The local unit has three animators, so one signal adds three entries that share a single key.
// The test shows which of them decides when the key ends, and that a pistol key does not wait for
// its flag.
TEST_F(ActionAnimatorTest, KeysOfTheLocalUnitEndWithTheLastAnimatorAndPistolKeysAtOnce) {
    AnimUnit local = MakeAnimUnit(0, true);
    const auto processor = Processor(local);
    auto& p = *processor;
    auto key = std::make_shared<StateBlockerKey>();
    p.OnSignal(RemoveGunAnimatorSignal{Id(local), key});
    EXPECT_EQ(p.BlockerProcessors().size(), 3u);
    for (auto* a : local.animators) EXPECT_TRUE(a->GetBool("EquipItem"));
    local.animators[0]->SetBool("EquipItem", false);
    p.Tick();
    EXPECT_TRUE(key->GetIsActive());  // the hands' flag is the last read
    // The camera's EquipItem is still true here, yet the key ends on the next tick. The last
    // animator decides alone; the key does not wait until all three flags are down.
    local.animators[2]->SetBool("EquipItem", false);
    p.Tick();
    EXPECT_FALSE(key->GetIsActive());

    auto pistolKey = std::make_shared<StateBlockerKey>();
    // The test never clears Pistol_Select, so the release after a single tick cannot come from the
    // flag going down.
    p.OnSignal(PistolSelectAnimatorSignal{Id(local), true, pistolKey});
    EXPECT_TRUE(local.animators[1]->GetBool("Pistol_Select"));
    p.Tick();
    EXPECT_FALSE(pistolKey->GetIsActive());
}

// Sends different signals to one processor in turn, and later steps build on values left by
// earlier ones. The log capture spans the whole test, so the final count also covers a warning
// raised by any earlier signal.
TEST_F(ActionAnimatorTest, SignalsSetTheirParameters) {
    core::ScopedCaptureLog log;
    AnimUnit local = MakeAnimUnit(0, true);
    const auto processor = Processor(local);
    auto& p = *processor;
    engine::Animator& body = *local.animators[0];
    // A missing gun id reads as 0. With 7, the same number goes to the integer GunId and to the
    // float MoveSet_ID.
    p.OnSignal(SetGunIdSignal{Id(local), std::nullopt});
    EXPECT_EQ(body.GetInteger("GunId"), 0);
    p.OnSignal(SetGunIdSignal{Id(local), 7});
    EXPECT_EQ(body.GetInteger("GunId"), 7);
    EXPECT_FLOAT_EQ(body.GetFloat("MoveSet_ID"), 7.0f);
    // One aiming signal drives three parameters of different types: the float Aim goes to 1, the
    // bool IsAiming to true, and AimingTrigger is set.
    p.OnSignal(AimingAnimatorSignal{Id(local), true});
    EXPECT_FLOAT_EQ(body.GetFloat("Aim"), 1.0f);
    EXPECT_TRUE(body.GetBool("IsAiming"));
    EXPECT_TRUE(body.IsTriggerSet(engine::Animator::StringToHash("AimingTrigger")));
    // The values after the id are 0.5, -1 and 3. The second must land in HitZ and the third in
    // HitSector, which would show a swapped argument.
    p.OnSignal(DamageFeedbackAnimatorSignal(Id(local), 0.5f, -1, 3));
    EXPECT_FLOAT_EQ(body.GetFloat("HitZ"), -1.0f);
    EXPECT_EQ(body.GetInteger("HitSector"), 3);
    // Not registered: nothing happens.
    p.OnSignal(WeaponViewesIsCachedSignal{Id(local)});
    // Unlike the signal before it, this one does act: IsAiming was true since the aiming signal
    // and reads false afterwards.
    p.OnSignal(LiveLocalSignal{Id(local)});
    EXPECT_FALSE(body.GetBool("IsAiming"));
    // Shut down: the movement floats zero, bools to their defaults, triggers reset, the clip full.
    body.SetFloat("Input", 1);
    // Values are moved off their defaults first, or the reset could not be seen: ClipIsFull goes
    // to false against a default of true, and IsDead to true against a default of false.
    body.SetBool("ClipIsFull", false);
    body.SetBool("IsDead", true);
    p.OnSignal(ShutDownAnAnimator{Id(local)});
    EXPECT_FLOAT_EQ(body.GetFloat("Input"), 0.0f);
    EXPECT_FALSE(body.GetBool("IsDead"));
    EXPECT_TRUE(body.GetBool("ClipIsFull"));
    EXPECT_FALSE(body.IsTriggerSet(engine::Animator::StringToHash("AimingTrigger")));
    // Parameters the unit does not declare ("Grenade_Select", "Tackle") are skipped quietly.
    p.OnSignal(TackleAnimatorSignal{true, Id(local)});
    EXPECT_EQ(log->Count(engine::LogType::Warning), 0u);
}

// Gives the unit a gun with an animator of its own, held by a WeaponRigSync, so a shoot signal can
// reach two animators. The body's trigger is set even while the pistol flag is on; the gun's
// trigger is set only while it is off.
TEST_F(ActionAnimatorTest, WeaponModelTriggersAreSilencedByThePistolFlag) {
    core::ScopedCaptureLog log;
    AnimUnit unit = MakeAnimUnit(10, false);
    auto* gun = engine::GameObject::Create("Gun");
    auto* gunViews = gun->AddComponent<core::ViewsContainer>();
    auto* gunView = gun->AddComponent<GunAnimatorView>();
    auto* gunAnimator = gun->AddComponent<engine::Animator>();
    // On the gun Reload is a trigger, while the unit's own animator declares a bool of the same
    // name.
    for (const char* name : {"Gun_Shoot", "ForceIdle", "Reload"})
        gunAnimator->AddParameter(name, Kind::Trigger);
    // The view was added before the Animator, so OnValidate is called only once the animator sits
    // on the same object and has its triggers.
    gunView->OnValidate();
    gunViews->AddView(gunView);
    auto* rig = engine::GameObject::Create("Rig")->AddComponent<ui::RigSetupView>();
    auto* sync = unit.root->AddComponent<WeaponRigSync>();
    sync->Push(gunViews, rig);  // no grip points: held anyway
    const auto processor = Processor(unit, {sync});
    auto& p = *processor;
    const auto shoot = engine::Animator::StringToHash("Gun_Shoot");
    pistol_ = true;
    p.OnSignal(network::ShootAnimatorSignal{Id(unit)});
    EXPECT_TRUE(unit.animators[0]->IsTriggerSet(shoot));
    EXPECT_FALSE(gunAnimator->IsTriggerSet(shoot));
    pistol_ = false;
    // ForceIdle is set by hand so that the next shot can be seen clearing it. A shot that reaches
    // the gun must not leave an idle request pending beside it.
    gunAnimator->SetTrigger("ForceIdle");
    p.OnSignal(network::ShootAnimatorSignal{Id(unit)});
    EXPECT_TRUE(gunAnimator->IsTriggerSet(shoot));
    EXPECT_FALSE(gunAnimator->IsTriggerSet(engine::Animator::StringToHash("ForceIdle")));
}

// Runs the whole path: a DataCreatedSignal on the bus leads the service to create a unit's
// controllers, and later bus signals reach them by the unit's id. No test here calls a processor
// itself.
class AnimationServiceTest : public testing::BattleServicesTest {
protected:
    AnimationServiceTest() {
        // The order counts. The unit groups, the room state, the event provider and the settings
        // are in place before the service is created from the container, and one step runs before
        // a test can spawn units.
        RegisterUnitDataGroups();
        room_->fake.inRoom = true;
        events_ = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance<core::UnityEventProvider>(core::ShareEngineObject(events_));
        container().RegisterInstance(std::make_shared<core::SettingsGameService>());
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<AnimationContextService>(
            container());
        step().Step(0.02);
    }
    // Signals for a unit have no effect on its animators until this has been called for it.
    void Spawn(const AnimUnit& u) { bus_->FireSignal(std::make_shared<DataCreatedSignal>(u.data)); }
    // Looks at the first controller of the unit only. The result is null when the id is unknown,
    // when its list is empty, or when that first controller is of another type.
    AnimationController* Controller(std::int32_t id) {
        const auto* controllers = service_->ControllersProcessor->ControllersOf(id);
        return controllers && !controllers->empty()
                   ? dynamic_cast<AnimationController*>(controllers->front().get())
                   : nullptr;
    }

    core::UnityEventProvider* events_ = nullptr;
    std::shared_ptr<AnimationContextService> service_;
};

// Both units listen on one bus, so a signal may change only the unit whose id it carries. The
// end-of-game signal comes last because it alters how later revivals act.
TEST_F(AnimationServiceTest, SignalsReachTheUnitsControllers) {
    AnimUnit local = MakeAnimUnit(0, true);
    AnimUnit remote = MakeAnimUnit(10, false);
    // Before its controller exists a unit's signal changes nothing.
    bus_->FireSignal(AimingAnimatorSignal{remote.group->IdData, true});
    EXPECT_FALSE(remote.animators[0]->GetBool("IsAiming"));
    Spawn(local);
    Spawn(remote);
    ASSERT_NE(Controller(10), nullptr);
    bus_->FireSignal(DeathAnimatorSignal{remote.group->IdData, true});
    EXPECT_TRUE(remote.animators[0]->GetBool("IsDead"));
    for (auto* a : local.animators) EXPECT_FALSE(a->GetBool("IsDead"));
    bus_->FireSignal(DeathAnimatorSignal{local.group->IdData, true});
    for (auto* a : local.animators) EXPECT_TRUE(a->GetBool("IsDead"));
    // The remote body steps with physics; the local player's animators every frame.
    EXPECT_EQ(remote.animators[0]->updateMode, engine::AnimatorUpdateMode::AnimatePhysics);
    for (auto* a : local.animators) EXPECT_EQ(a->updateMode, engine::AnimatorUpdateMode::Normal);
    // Asking by kind returns the animator stored under that kind, and null for a kind the unit
    // lacks, such as the camera of a remote unit.
    EXPECT_EQ(local.group->AnimatorsData->GetAnimatorBy(matchnet::protocol::AnimatorType::ThirdPerson),
              local.group->AnimatorsData->Animators[0].Animator);
    EXPECT_EQ(remote.group->AnimatorsData->GetAnimatorBy(matchnet::protocol::AnimatorType::Camera), nullptr);
    // After the match end the revival no longer resets, the rest still works.
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    // IsDead is still true from the death signal above, so a revival that went through would show.
    // The DeathAnimatorSignal with false then clears it, which proves the controller still
    // listens.
    bus_->FireSignal(LiveLocalSignal{remote.group->IdData});
    EXPECT_TRUE(remote.animators[0]->GetBool("IsDead"));
    bus_->FireSignal(DeathAnimatorSignal{remote.group->IdData, false});
    EXPECT_FALSE(remote.animators[0]->GetBool("IsDead"));
}

// The source always answers true, so a false result has to come from PistolFlagFor itself: once
// for a remote unit, once for a missing source. It returns a callable, hence the second pair of
// parentheses.
TEST_F(AnimationServiceTest, OnlyTheLocalPlayersUnitHearsThePistolFlag) {
    AnimUnit local = MakeAnimUnit(0, true);
    AnimUnit remote = MakeAnimUnit(10, false);
    const auto out = [] { return true; };
    EXPECT_TRUE(AnimationContextService::PistolFlagFor(local.group.get(), out)());
    EXPECT_FALSE(AnimationContextService::PistolFlagFor(remote.group.get(), out)());
    EXPECT_FALSE(AnimationContextService::PistolFlagFor(local.group.get(), nullptr)());
}

TEST_F(AnimationServiceTest, TicksReleaseKeysAndTheMatchEndShutsDown) {
    AnimUnit remote = MakeAnimUnit(10, false);
    Spawn(remote);
    auto key = std::make_shared<StateBlockerKey>();
    bus_->FireSignal(PistolSelectAnimatorSignal{remote.group->IdData, true, key});
    // The step has to reach the processor's tick through the service, since nothing here calls
    // Tick directly.
    step().Step(0.02);
    EXPECT_FALSE(key->GetIsActive());
    remote.animators[0]->SetBool("ClipIsFull", false);
    // This signal carries no unit id, yet it resets the unit's animator: ClipIsFull returns to its
    // default of true and Pistol_Select, set above, to false.
    bus_->FireSignal(RestoreTimeScaleSignal{});
    EXPECT_TRUE(remote.animators[0]->GetBool("ClipIsFull"));
    EXPECT_FALSE(remote.animators[0]->GetBool("Pistol_Select"));
}

// Layer fades on every animator that has the layer, always from the far end.
class LayersTest : public testing::BattleServicesTest {};

// Follows one layer through instant changes, timed fades and the curve. The second unit is built
// without the weapon layer and must come through the same calls unchanged.
TEST_F(LayersTest, FadesStartFromTheFarEndAndCurvesScaleTheWeight) {
    AnimUnit unit = MakeAnimUnit(0, true);
    AnimUnit bare = MakeAnimUnit(10, false, false);
    UnitAnimatorLayersProcessor layers(unit.group->AnimatorsData);
    UnitAnimatorLayersProcessor none(bare.group->AnimatorsData);
    engine::Animator& body = *unit.animators[0];
    const std::int32_t layer = body.GetLayerIndex("Weapon_rotation");
    ASSERT_EQ(layer, 1);
    EXPECT_FLOAT_EQ(unit.group->AnimatorsData->Animators[0].Weights.at("Weapon_rotation"), 1.0f);
    // No transition time: the end value at once.
    layers.OnSignal(LayerAnimatorSignal{"Weapon_rotation", false, 0, unit.group->IdData});
    EXPECT_FLOAT_EQ(body.GetLayerWeight(layer), 0.0f);
    // Reads the stored weight of the hands, not of the body, to show that one signal reaches more
    // than the first animator.
    EXPECT_FLOAT_EQ(unit.group->AnimatorsData->Animators[2].Weights.at("Weapon_rotation"), 0.0f);
    layers.OnSignal(LayerAnimatorSignal{"Weapon_rotation", true, 1.0f, unit.group->IdData});
    // Half of the one-second transition. Only the bounds are checked, so the shape of the fade may
    // change without breaking this test.
    step().Step(0.5);
    const float halfway = body.GetLayerWeight(layer);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    // A newer fade kills the running one and starts from 1.
    layers.OnSignal(LayerAnimatorSignal{"Weapon_rotation", false, 1.0f, unit.group->IdData});
    // The weight was between 0 and 1 a moment ago and jumps to 1 as soon as the signal arrives,
    // before any step.
    EXPECT_FLOAT_EQ(body.GetLayerWeight(layer), 1.0f);
    // Eight steps of 0.25 make 2 seconds, twice the transition time, so the fade has surely ended.
    for (int i = 0; i < 8; ++i) step().Step(0.25);
    EXPECT_FLOAT_EQ(body.GetLayerWeight(layer), 0.0f);
    layers.OnSignal(LayerAnimatorSignal{"Weapon_rotation", true, 0, unit.group->IdData});
    // The stored weight is 1 here. A curve of 1 brings the layer to 0, and a curve of 0 brings it
    // back to 1, so Tick must scale the stored weight and not overwrite it.
    body.SetFloat("WeaponRotationCurve", 1);
    layers.Tick();
    EXPECT_FLOAT_EQ(body.GetLayerWeight(layer), 0.0f);
    body.SetFloat("WeaponRotationCurve", 0);
    layers.Tick();
    EXPECT_FLOAT_EQ(body.GetLayerWeight(layer), 1.0f);
    // Animators without the layer are untouched.
    none.OnSignal(LayerAnimatorSignal{"Weapon_rotation", false, 0, bare.group->IdData});
    none.Tick();
    EXPECT_TRUE(bare.group->AnimatorsData->Animators[0].Weights.count("Weapon_rotation") == 0);
}

}  // namespace
}  // namespace fox::battle
