/*
 * Runs the weapon service inside a battle fixture and checks what it does with requests to shoot,
 * reload, aim, crouch and tackle, and with death and respawn. A test spawns a unit by firing the
 * created signal, sends further requests over the bus and advances time in fixed frames. It then
 * reads the outcome from the controller's state machines, from the unit's records, which it shares
 * with the service, and from counters fed by the signals that come back. Aim requests also need
 * the match to have been started first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/AttackSignals.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/EndGameSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/ArmamentController.h"
#include "battle/weapons/WeaponGameContextService.h"
#include "battle/weapons/states/TackleState.h"
#include "battle/weapons/states/UnitStates.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/weapons/DropGlowSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "match-network/protocol/weapons/RequestToggleCrouchInputSignal.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/definitions/records/ItemReloadDef.h"

namespace fox::battle::weapons {
namespace {

using testing::AmmoOf;
using testing::MakeGun;

// The unit's records as one unit's data, so that the service builds its own view over them.
std::shared_ptr<shared::protocol::UnitData> UnitDataOf(const matchnet::protocol::WeaponDataGroup& d) {
    // The list holds the same record objects as the group, so what a test later changes through
    // unit_ is what the service reads. A record that is not added here does not reach the service,
    // even if the group has it.
    shared::protocol::CompositeData::DataList list;
    // The lambda is generic because the records have different pointer types. Null ones are
    // skipped, so a record must be set on the group before the signal is fired.
    auto add = [&list](const auto& record) {
        if (record) list.push_back(record);
    };
    add(d.IdData);
    add(d.ShootData);
    add(d.MoveData);
    add(d.LocalData);
    add(d.CurrentData);
    add(d.StateData);
    add(d.AimSensitivityData);
    add(d.GlowData);
    add(d.AimFOVData);
    add(d.ItemEquipmentData);
    add(d.SelectedEquipmentData);
    add(d.DriverData);
    add(d.NameData);
    add(d.LookRotationData);
    add(d.EnemyDetectionData);
    add(d.DeathData);
    add(d.AimAssistanceData);
    add(d.AutoShootData);
    return std::make_shared<shared::protocol::UnitData>(std::move(list));
}

// Loads a fresh service for each test and counts the signals it sends back. The fields unit_ and
// guns_ describe the unit spawned last, and the request helpers below act on that one.
class WeaponServiceTest : public battle::testing::BattleServicesTest {
protected:
    WeaponServiceTest() {
        room_->fake.inRoom = true;
        events_ = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        // What the service may ask the container for has to be registered before the service is
        // loaded further down, and the settings are filled in before that point too.
        container().RegisterInstance<core::UnityEventProvider>(core::ShareEngineObject(events_));
        container().RegisterInstance(settings_);
        container().RegisterInstance(configs_);
        container().RegisterInstance<core::ILogger>(logger_);
        // These times are multiples of the default 1/16 s frame: a RunDelay of 0.25 is 4 frames,
        // and a tackle and its cooldown are 8 frames each.
        settings_->GetSettings<MovementSettings>()->RunDelay = 0.25f;
        settings_->GetSettings<MovementSettings>()->TackleCooldown = 0.5f;
        settings_->GetSettings<MovementSettings>()->TackleTime = 0.5f;
        settings_->GetSettings<MovementSettings>()->MinSpeed = 0;
        settings_->GetSettings<AutoShootSettings>()->GlowDistance = 10;
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<WeaponGameContextService>(
            container());
        links_ +=
            bus_->SubscribeScoped<ShootRequestSignal>([this](const ShootRequestSignal&) { ++shots_; }, this);
        // This is the same signal that Reload() fires, so the counter tells what the service asked
        // for just in tests that do not call Reload() themselves.
        links_ += bus_->SubscribeScoped<matchnet::protocol::ReloadWeaponRequestSignal>(
            [this](const std::shared_ptr<matchnet::protocol::ReloadWeaponRequestSignal>&) {
                ++reloadRequests_;
            },
            this);
        links_ += bus_->SubscribeScoped<SwitchToPreviousRequestSignal>(
            [this](const SwitchToPreviousRequestSignal&) { ++switchBacks_; }, this);
        links_ += bus_->SubscribeScoped<AimConfirmedSignal>(
            [this](const AimConfirmedSignal&) { ++aimConfirmed_; }, this);
        step().Step(0.02);
    }

    // A local player's unit with the guns in one set, created in the battle.
    ArmamentController& Spawn(std::int32_t id,
                              const std::vector<std::shared_ptr<shared::protocol::Item>>& guns) {
        unit_ = testing::MakeUnit(id);
        // The record must exist before UnitDataOf gathers the list. CanRun reads canRun_ on each
        // call, so a test can change it after the spawn.
        unit_->AutoShootData = std::make_shared<shared::protocol::AutoShootData>();
        unit_->MoveData->CanRun = [this] { return canRun_; };
        guns_ = guns;
        testing::Equip(*unit_, 1, guns_);
        bus_->FireSignal(std::make_shared<DataCreatedSignal>(UnitDataOf(*unit_)));
        return *Controller(id);
    }
    ArmamentController* Controller(std::int32_t id) {
        const auto* controllers = service_->ControllersProcessor->ControllersOf(id);
        // The armament controller is expected first in the unit's list. An unknown id, an empty
        // list or another type in front gives null.
        return controllers && !controllers->empty()
                   ? dynamic_cast<ArmamentController*>(controllers->front().get())
                   : nullptr;
    }
    // The default frame of 1/16 s has an exact binary value, so sums carry no rounding error and a
    // test can stop precisely one frame before a delay ends.
    void Frames(int count, double delta = 0.0625) {
        for (int i = 0; i < count; ++i) step().Step(delta);
    }
    // The attempt travels over the bus like player input, and its effect shows in shots_ only if
    // the service turns it into a ShootRequestSignal.
    void Attempt(bool forced) {
        bus_->FireSignal(std::make_shared<matchnet::protocol::ShootAttemptSignal>(
            unit_->IdData, [forced] { return forced; }));
    }
    void Aim(bool set, bool automatic = false) {
        bus_->FireSignal(
            std::make_shared<matchnet::protocol::RequestToggleAimInputSignal>(unit_->IdData, set, automatic));
    }
    void Reload() {
        bus_->FireSignal(
            std::make_shared<matchnet::protocol::ReloadWeaponRequestSignal>(unit_->IdData, false));
    }
    void Crouch() {
        bus_->FireSignal(std::make_shared<matchnet::protocol::RequestToggleCrouchInputSignal>(unit_->IdData));
    }
    void StartGame() { bus_->FireSignal(std::make_shared<matchnet::GameStartedSignal>()); }
    void Target(bool targeted) {
        unit_->EnemyDetectionData->EnemyTargeted.SetValue(targeted);
        unit_->LookRotationData->IsLook = targeted;
        unit_->AutoShootData->EnemyInSight = targeted;
        // Ahead and close to the aim: in glow range.
        auto& enemies = *unit_->EnemyDetectionData;
        // The count says whether anyone is in view; the two lists keep one entry either way. The
        // distance of 1 is well inside the GlowDistance of 10 set in the constructor.
        enemies.EnemiesInViewCount = targeted ? 1 : 0;
        enemies.EnemyDots.assign(1, 1.0f);
        enemies.EnemyRotationDistances.assign(1, 1.0f);
    }
    shared::protocol::Ammunition& Ammo() { return AmmoOf(guns_.front()); }
    // Finishes the aiming transaction's passage.
    void AimPassage() { Frames(10); }

    core::UnityEventProvider* events_ = nullptr;
    std::shared_ptr<core::SettingsGameService> settings_ = std::make_shared<core::SettingsGameService>();
    std::shared_ptr<matchnet::ItemConfigsService> configs_ = std::make_shared<matchnet::ItemConfigsService>();
    std::shared_ptr<testing::RecordingLogger> logger_ = std::make_shared<testing::RecordingLogger>();
    std::shared_ptr<WeaponGameContextService> service_;
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> unit_;
    std::vector<std::shared_ptr<shared::protocol::Item>> guns_;
    bool canRun_ = false;
    int shots_ = 0;
    int reloadRequests_ = 0;
    int switchBacks_ = 0;
    int aimConfirmed_ = 0;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

// Without glow a shot needs no charging, so one attempt can fire at once. The defaults give 30
// rounds in the clip and 3 x 30 = 90 spare, which the respawn test relies on.
std::shared_ptr<shared::protocol::Item> NoGlowGun(std::int32_t id, float maxAmmo = 30, float magazines = 3) {
    return MakeGun(id, {.MaxAmmo = maxAmmo, .Magazines = magazines, .GlowActive = false});
}

// --- the service ------------------------------------------------------------------------------------

TEST_F(WeaponServiceTest, EveryUnitGetsItsControllersAndFreshRoutes) {
    auto& first = Spawn(0, {NoGlowGun(100)});
    auto& second = Spawn(10, {NoGlowGun(101)});
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.DataMachine->IsCurrentState<IdleState>());
    // These totals, and the 26 routes below, change whenever a handler or route is added or
    // removed. The reload request has two handlers in the same controller.
    EXPECT_EQ(first.Listeners().size(), 12u);
    EXPECT_EQ(first.Listeners().at(&rt::TypeOf<matchnet::protocol::ReloadWeaponRequestSignal>()).size(), 2u);
    const auto a = service_->GetSubscriptions();
    const auto b = service_->GetSubscriptions();
    ASSERT_EQ(a.size(), 26u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Each call must build new subscription objects while keeping the same signals in the same
        // order.
        EXPECT_NE(a[i], b[i]);
        EXPECT_EQ(a[i]->SignalType(), b[i]->SignalType());
    }
    EXPECT_EQ(a.front()->SignalType(), rt::TypeOf<ThrowGrenadeInputSignal>());
    // The pistol's equip-up closes the table (a gun removal plays in the animator's own state).
    EXPECT_EQ(a.back()->SignalType(), rt::TypeOf<PistolSelectAnimatorSignal>());
}

TEST_F(WeaponServiceTest, AimRequestsPassOnlyWhileTheMatchRuns) {
    Spawn(0, {NoGlowGun(100)});
    Target(true);
    Aim(true);
    EXPECT_EQ(aimConfirmed_, 0);
    // The shot gets through before the match starts, which shows that the unit's routes work and
    // that the aim request alone was held back.
    Attempt(true);  // routed at the same moment
    EXPECT_EQ(shots_, 1);

    StartGame();
    Aim(true);
    EXPECT_EQ(aimConfirmed_, 1);
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    // The unit is aiming, so this request would be confirmed if it were let through. The unchanged
    // count shows the end of the match closing the gate again.
    Aim(false);
    EXPECT_EQ(aimConfirmed_, 1);
}

TEST_F(WeaponServiceTest, DrawWeaponReachesTheArmamentController) {
    Spawn(0, {NoGlowGun(100)});
    int rebuilt = 0;
    links_ += bus_->SubscribeScoped<ReconstructWeaponViewSignal>(
        [&](const ReconstructWeaponViewSignal&) { ++rebuilt; }, this);
    bus_->FireSignal(DrawWeaponSignal{unit_->IdData});
    bus_->FireSignal(DrawWeaponSignal{std::make_shared<shared::protocol::IdIntData>(10)});  // another unit
    // Both signals pass through the same service, and the one for id 10 must leave the unit with
    // id 0 untouched.
    EXPECT_EQ(rebuilt, 1);
}

TEST_F(WeaponServiceTest, AfterTheCleanUpNothingTicks) {
    auto& c = Spawn(0, {NoGlowGun(100)});
    canRun_ = true;
    Frames(2);
    // This proves that the timer was moving before the clean-up; otherwise the equality below
    // would mean nothing.
    EXPECT_LT(c.RunHiddenTimer(), 0.25f);
    bus_->FireSignal(RestoreTimeScaleSignal{});
    EXPECT_FALSE(service_->GameStarted());
    const float timer = c.RunHiddenTimer();
    // Ten frames are 0.625 s, far more than the 0.25 s run delay, so a controller that still
    // ticked would have started the run.
    Frames(10);
    EXPECT_EQ(c.RunHiddenTimer(), timer);
    EXPECT_FALSE(unit_->MoveData->IsRunning);
}

// --- shooting ---------------------------------------------------------------------------------------

TEST_F(WeaponServiceTest, AnEmptyClipNeverShootsEvenForced) {
    Spawn(0, {NoGlowGun(100)});
    Target(true);
    Ammo().InClip = 0;
    // The enemy is targeted, so the empty clip is the one thing left to refuse the shot.
    Attempt(true);
    Attempt(false);
    EXPECT_EQ(shots_, 0);
}

TEST_F(WeaponServiceTest, AWeaponWithoutGlowFiresOnlyAtATargetedEnemy) {
    Spawn(0, {NoGlowGun(100)});
    Attempt(true);  // forced, but nobody targeted
    EXPECT_EQ(shots_, 0);
    Target(true);
    Attempt(false);
    // Both attempts come in the same moment and both fire, taking the clip from 30 to 28.
    Attempt(false);
    EXPECT_EQ(shots_, 2);  // no pacing without recharge
    EXPECT_EQ(Ammo().InClip, 28);
}

TEST_F(WeaponServiceTest, AGlowWeaponChargesThenFiresOncePerFireRate) {
    auto gun = MakeGun(100);
    ActiveWeapon::DefinitionsOf(ActiveWeapon::GunRecordOf(gun.get()).get())->GlowDef->OnShotGlow = 100;
    auto& c = Spawn(0, {gun});
    Target(true);
    Frames(1);  // the listener's clock starts at construction; a fire-rate period has passed after this
    Attempt(false);
    EXPECT_TRUE(c.GlowStateMachine.IsCurrentState<GlowState>());
    // Fifteen frames make 0.9375 s of the 1 s raise time, and the sixteenth completes it and fires
    // the first shot.
    Frames(15);  // RaiseTime 1 s: still charging
    EXPECT_EQ(shots_, 0);
    EXPECT_LT(unit_->GlowData->CurrentGlow, 100.0f);
    Frames(1);
    EXPECT_EQ(shots_, 1);
    EXPECT_TRUE(c.DataMachine->IsCurrentState<FireState>());
    // Fire rate 0.1 s on 1/16 s frames: one shot every other frame.
    Frames(8);
    // One frame of 0.0625 s is shorter than the fire rate of 0.1 s and two are longer, so 8 frames
    // add 4 shots to the first one.
    EXPECT_EQ(shots_, 5);
    // A second attempt while the glow runs starts nothing new.
    Attempt(true);
    EXPECT_EQ(shots_, 5);
}

TEST_F(WeaponServiceTest, EmptyingTheClipAsksForAReloadAfterAFifthOfASecond) {
    Spawn(0, {NoGlowGun(100, 2, 3)});
    Target(true);
    Attempt(false);
    Attempt(false);
    EXPECT_EQ(Ammo().InClip, 0);
    Frames(3);  // 0.1875 s
    EXPECT_EQ(reloadRequests_, 0);
    Frames(1);
    // The fourth frame brings the time to 0.25 s, past the 0.2 s delay.
    EXPECT_EQ(reloadRequests_, 1);
    EXPECT_EQ(Ammo().InClip, 0);  // the reload state runs until its animation ends
}

TEST_F(WeaponServiceTest, TheDelayedReloadIsDroppedWhereTheStateRefusesIt) {
    auto& c = Spawn(0, {NoGlowGun(100, 1, 3)});
    Target(true);
    Attempt(false);
    // The last round has already started the delay when healing begins. The state is asked when
    // the delay ends, not when it starts, so the request is dropped then.
    c.DataMachine->ChangeState(
        std::make_shared<HealState>(std::make_shared<StateBlockerKey>(true), nullptr, bus_, unit_->IdData));
    Frames(5);
    EXPECT_EQ(reloadRequests_, 0);
}

TEST_F(WeaponServiceTest, TheEmptyClipTimerEndsWithItsController) {
    auto& c = Spawn(0, {NoGlowGun(100, 1, 3)});
    Target(true);
    Attempt(false);
    EXPECT_EQ(c.PendingTimers(), 1u);
    // Disposing has to cancel the timer. The 5 frames that follow are 0.3125 s, enough for a
    // surviving timer to send its request.
    service_->ControllersProcessor->Dispose();
    EXPECT_EQ(c.PendingTimers(), 0u);
    Frames(5);
    EXPECT_EQ(reloadRequests_, 0);
}

// --- reloading --------------------------------------------------------------------------------------

TEST_F(WeaponServiceTest, AReloadNeedsRoomInTheClipAndSpareRounds) {
    auto& c = Spawn(0, {NoGlowGun(100)});
    Reload();  // full
    EXPECT_TRUE(c.DataMachine->IsCurrentState<IdleState>());
    Ammo().InClip = 10;
    Ammo().FreeAmmo = 0;
    Reload();
    EXPECT_TRUE(c.DataMachine->IsCurrentState<IdleState>());
    // With 10 of 30 rounds loaded, 5 spare ones are enough: the reload does not need a full
    // magazine.
    Ammo().FreeAmmo = 5;
    Reload();
    // This has to be an ASSERT, because the static_cast that follows is valid only when the
    // current state really is a ReloadState.
    ASSERT_TRUE(c.DataMachine->IsCurrentState<ReloadState>());
    EXPECT_NE(
        dynamic_cast<ReloadLogic*>(static_cast<ReloadState&>(*c.DataMachine->CurrentState()).Logic().get()),
        nullptr);
}

TEST_F(WeaponServiceTest, APreReloadDelayWaitsAndThenAsksTheStateAgain) {
    auto container = std::make_shared<matchnet::protocol::ItemConfigsContainer>();
    auto delay = std::make_shared<matchnet::ItemPreReloadDelayConfig>();
    delay->Delay = 0.3f;
    container->RegisterConfig(delay);
    // The guns made here go by the name RIFLE, and the config is found under that name.
    configs_->Add("RIFLE", container);
    auto& c = Spawn(0, {NoGlowGun(100)});
    Ammo().InClip = 10;
    Reload();
    // Four frames reach 0.25 s of the 0.3 s delay and the fifth reaches 0.3125 s, so the state
    // changes on that one.
    Frames(4);  // 0.25 s
    EXPECT_TRUE(c.DataMachine->IsCurrentState<IdleState>());
    Frames(1);
    EXPECT_TRUE(c.DataMachine->IsCurrentState<ReloadState>());

    // Asked again while healing: when the delay ends the state refuses.
    c.DataMachine->ChangeState(
        std::make_shared<HealState>(std::make_shared<StateBlockerKey>(true), nullptr, bus_, unit_->IdData));
    Reload();
    // Eight frames are 0.5 s, so the 0.3 s delay has surely ended and the refusal comes from the
    // healing state.
    Frames(8);
    EXPECT_TRUE(c.DataMachine->IsCurrentState<HealState>());
}

TEST_F(WeaponServiceTest, TheAdditionalWeaponSwitchesBackInsteadOfReloading) {
    auto pistol = NoGlowGun(100);
    // The group path decides the behaviour, so it is set on the gun's definition before the unit
    // is spawned.
    ActiveWeapon::DefinitionsOf(ActiveWeapon::GunRecordOf(pistol.get()).get())->GroupDef->Group =
        std::string("Weapon/Ranged/Additional/Pistol");
    auto& c = Spawn(0, {pistol});
    // Three of 30 rounds with spare ones left would let another gun reload, so the switch back is
    // down to the weapon's group.
    Ammo().InClip = 3;
    Reload();
    EXPECT_EQ(switchBacks_, 1);
    EXPECT_TRUE(c.DataMachine->IsCurrentState<IdleState>());
    // Its last round switches back at once too.
    Target(true);
    Ammo().InClip = 1;
    Attempt(false);
    EXPECT_EQ(switchBacks_, 2);
    // No frame has passed since the shot. The switch is immediate, and the 0.2 s timer of an
    // emptied clip is not started.
    EXPECT_EQ(c.PendingTimers(), 0u);
}

// --- aiming, crouching, tackling --------------------------------------------------------------------

TEST_F(WeaponServiceTest, AimingTwiceTogglesOnceAndAutomaticRequestsAlwaysToggle) {
    auto& c = Spawn(0, {NoGlowGun(100)});
    StartGame();
    Aim(true);
    AimPassage();
    // The unit is aiming already, so asking for the same again changes nothing and is not
    // confirmed.
    Aim(true);
    AimPassage();
    EXPECT_EQ(aimConfirmed_, 1);
    EXPECT_TRUE(unit_->ShootData->IsAiming);
    // The request still says true, yet it ends the aim. The counter rises because leaving the aim
    // is confirmed as well.
    Aim(true, true);  // automatic: toggles whatever it asks
    AimPassage();
    EXPECT_EQ(aimConfirmed_, 2);
    EXPECT_FALSE(unit_->ShootData->IsAiming);
    EXPECT_TRUE(c.DataMachine->IsCurrentState<IdleState>());
}

TEST_F(WeaponServiceTest, CrouchingWhileRunningTacklesAndTheNextTackleWaitsForTheCooldown) {
    auto& c = Spawn(0, {NoGlowGun(100)});
    Crouch();
    EXPECT_TRUE(c.CrouchStateMachine.IsCurrentState<CrouchState>());
    EXPECT_TRUE(unit_->MoveData->IsCrouching);
    Crouch();
    EXPECT_TRUE(c.CrouchStateMachine.IsCurrentState<EmptyState>());

    unit_->MoveData->IsRunning = true;
    Crouch();
    ASSERT_TRUE(c.CrouchStateMachine.IsCurrentState<TackleState>());
    EXPECT_TRUE(unit_->MoveData->IsTackling);
    EXPECT_FALSE(unit_->MoveData->IsCrouching);
    // Nine frames are 0.5625 s, one frame more than the tackle needs.
    Frames(9);  // TackleTime 0.5 s
    EXPECT_TRUE(c.CrouchStateMachine.IsCurrentState<EmptyState>());
    EXPECT_FALSE(unit_->MoveData->IsTackling);
    unit_->MoveData->IsRunning = true;
    Crouch();  // cooldown running
    // During the cooldown the request is dropped altogether and does not fall back to an ordinary
    // crouch.
    EXPECT_TRUE(c.CrouchStateMachine.IsCurrentState<EmptyState>());
    // Another 0.5625 s outlasts the cooldown of 0.5 s, so the same request tackles again.
    Frames(9);
    Crouch();
    EXPECT_TRUE(c.CrouchStateMachine.IsCurrentState<TackleState>());
}

// --- death and respawn ------------------------------------------------------------------------------

TEST_F(WeaponServiceTest, DeathUnaimsAndStandsUpAndRespawnRefillsAndIdles) {
    auto& c = Spawn(0, {NoGlowGun(100), NoGlowGun(101)});
    StartGame();
    Crouch();
    Aim(true);
    AimPassage();
    ASSERT_TRUE(unit_->ShootData->IsAiming);
    // The death flag is set before the signal goes out, so handlers already find the unit dead;
    // the respawn below clears it first in the same way.
    unit_->DeathData->IsDead = true;
    unit_->GlowData->CurrentGlow = 40;
    bus_->FireSignal(DeathLocalSignal{unit_->IdData, nullptr, nullptr});
    // The aim ends through the same timed passage as a normal one, so it needs these frames before
    // IsAiming can be checked.
    AimPassage();
    EXPECT_FALSE(unit_->ShootData->IsAiming);
    EXPECT_FALSE(unit_->MoveData->IsCrouching);
    EXPECT_TRUE(c.CrouchStateMachine.IsCurrentState<EmptyState>());
    EXPECT_EQ(unit_->GlowData->CurrentGlow, 0);

    Ammo().InClip = 0;
    // The second gun is not the active one; draining its spare rounds shows that respawn refills
    // the other guns too.
    AmmoOf(guns_[1]).FreeAmmo = 0;
    // The machine is moved out of idle on purpose, so the final check proves that respawn brings
    // it back.
    c.DataMachine->ChangeState<PistolState>();
    unit_->DeathData->IsDead = false;
    bus_->FireSignal(LiveLocalSignal{unit_->IdData});
    EXPECT_EQ(Ammo().InClip, 30);
    EXPECT_EQ(AmmoOf(guns_[1]).FreeAmmo, 90);
    EXPECT_TRUE(c.DataMachine->IsCurrentState<IdleState>());
}

}  // namespace
}  // namespace fox::battle::weapons
