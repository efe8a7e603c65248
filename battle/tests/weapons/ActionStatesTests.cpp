/*
 * Tests the states that a unit's action, glow, weapon and posture machines move through. A state
 * permits an action by deriving from the matching marker interface, so the first test pins the
 * whole permission table by casting. The others drive a machine by hand: the fixture's clock is
 * stepped, then the machine's update or late update is called, and the effects are read from
 * signals on a shared bus or from counting callbacks. Finish callbacks here only count and do not
 * change the state, which exposes that several states call them again on later frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/common/signals/AttackSignals.h"
#include "battle/common/utils/DataContainer.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/states/TackleState.h"
#include "battle/weapons/states/UnitStates.h"
#include "core/logging/ScopedCaptureLog.h"
#include "core/settings/SettingsGameService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/HealthData.h"

namespace fox::battle::weapons {
namespace {

using testing::MakeGun;
using testing::MakeSight;
using testing::MakeUnit;

// Holds the bus, the unit id and the settings the states are built from, and records animator
// layer changes as text in the order they arrive.
class ActionStatesTest : public core::testing::CoreEngineTest {
protected:
    ActionStatesTest() {
        // Each signal becomes a string such as "Shoot off 0.000000". std::to_string prints six
        // decimals, so the expected texts must spell the transition time that way.
        links_ += bus_->SubscribeScoped<LayerAnimatorSignal>(
            [this](const LayerAnimatorSignal& s) {
                layers_.push_back(s.LayerId + (s.IsActive ? " on " : " off ") +
                                  std::to_string(s.TransitionTime));
            },
            this);
    }

    // Plays whole frames: the clock moves first, so the late update that follows sees the new
    // delta. The usual 0.125 is exact in binary, which keeps sums such as 0.25 free of rounding.
    void Late(DataStateMachine<IDataState>& machine, int frames, double delta) {
        for (int i = 0; i < frames; ++i) {
            step().Step(delta);
            machine.ExecuteLateUpdate();
        }
    }
    // Hands over the recorded layer changes and empties the record, so that each check sees just
    // what happened since the last one.
    std::vector<std::string> TakeLayers() {
        std::vector<std::string> out;
        out.swap(layers_);
        return out;
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    UnitId id_ = std::make_shared<shared::protocol::IdIntData>(10);
    std::vector<std::string> layers_;
    core::SettingsGameService settings_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(ActionStatesTest, EachStatePermitsItsActions) {
    // Columns: fire, reload, switch, special, melee, run, aim, glow, aim grenade, throw, heal, crouch.
    struct Row {
        const char* name;
        std::shared_ptr<IState> state;
        const char* expected;
    };
    // The rows are inspected by type and never entered or executed, which is why most
    // collaborators can be null.
    auto key = std::make_shared<StateBlockerKey>(true);
    auto gun = std::make_shared<shared::protocol::GunGamePlayData>();
    auto unit = MakeUnit(10);
    WeaponMachine weapons;
    const std::vector<Row> rows{
        {"Idle", std::make_shared<IdleState>(), "YYY.YYYYY.Y."},
        {"Fire", std::make_shared<FireState>(id_, nullptr), "YYY.Y.YYY.Y."},
        {"Run", std::make_shared<RunState>(nullptr, nullptr, nullptr), "YYY.YYYYYYY."},
        {"Reload", std::make_shared<ReloadState>(std::make_shared<ReloadLogic>(key, gun, nullptr), bus_, id_),
         "Y.Y.Y..YY.Y."},
        {"Glow",
         std::make_shared<GlowState>(&weapons, nullptr, nullptr, unit, bus_, 0, nullptr, nullptr, nullptr),
         "YYY.YYY.Y.Y."},
        {"Recharge", std::make_shared<RechargeState>(1, nullptr), "YYY.YYY.Y.Y."},
        {"Pistol", std::make_shared<PistolState>(), "...YY..YY.Y."},
        {"Switch", std::make_shared<SwitchWeaponState>(key, nullptr), "..Y..Y......"},
        {"Melee",
         std::make_shared<MeleeState>(nullptr, nullptr, nullptr, bus_, id_, nullptr, nullptr, nullptr),
         ".Y.........."},
        {"GrenadeAiming", std::make_shared<GrenadeAimingState>(nullptr, nullptr, bus_, id_), ".........Y.."},
        {"GrenadeThrown", std::make_shared<GrenadeThrownState>(0.3f, nullptr, bus_, id_), ".Y.Y........"},
        {"Heal", std::make_shared<HealState>(key, nullptr, bus_, id_), "..Y........."},
        {"HealOut", std::make_shared<HealOutTransaction>(0.2f, nullptr), ".Y.........."},
        {"RunToFire", std::make_shared<RunToFireTransaction>(0.2f, nullptr), "Y..........."},
        {"Aiming", std::make_shared<AimingTransaction>(unit, nullptr, bus_, nullptr), ".YY...YY...."},
        {"Crouch", std::make_shared<CrouchState>(bus_, id_), "...........Y"},
        {"Empty", std::make_shared<EmptyState>(), "............"},
        {"Tackle",
         std::make_shared<TackleState>(bus_, id_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr),
         "............"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const IState* s = row.state.get();
        // The order of these casts is the column order of the expected strings. A new permission
        // needs a cast here, a column in the legend and one more character in each row.
        const bool marks[] = {
            dynamic_cast<const ICanFire*>(s) != nullptr,
            dynamic_cast<const ICanReload*>(s) != nullptr,
            dynamic_cast<const ICanSwitch*>(s) != nullptr,
            dynamic_cast<const ICanSwitchToSpecial*>(s) != nullptr,
            dynamic_cast<const ICanMelee*>(s) != nullptr,
            dynamic_cast<const ICanRun*>(s) != nullptr,
            dynamic_cast<const ICanAim*>(s) != nullptr,
            dynamic_cast<const ICanGlow*>(s) != nullptr,
            dynamic_cast<const ICanAimingGrenade*>(s) != nullptr,
            dynamic_cast<const ICanThrowGrenade*>(s) != nullptr,
            dynamic_cast<const ICanHeal*>(s) != nullptr,
            dynamic_cast<const ICanCrouch*>(s) != nullptr,
        };
        std::string got;
        // Builds a string in the same form as the table, so a failure shows the whole row at once.
        // Idle, for example, gives "YYY.YYYYY.Y.": no special weapon, no throw and no crouch.
        for (bool m : marks) got += m ? 'Y' : '.';
        EXPECT_EQ(got, row.expected);
        // Tackling is kept out of the table, as none of the listed states permits it.
        EXPECT_EQ(dynamic_cast<const ICanTackle*>(s), nullptr);
    }
    // Rows 3 and 7 are Reload and Switch, the two checked for a continuous float. The indexes
    // depend on the row order, so inserting a row above them means changing these numbers.
    EXPECT_NE(dynamic_cast<const IContinuous<float>*>(rows[3].state.get()), nullptr);
    EXPECT_NE(dynamic_cast<const IContinuous<float>*>(rows[7].state.get()), nullptr);
}

TEST_F(ActionStatesTest, ASecondAimRequestRunsTheTransactionBack) {
    auto unit = MakeUnit(10);
    testing::Equip(*unit, 1, {MakeGun(100)});
    // The fields of view are functions, asked when the aim starts. 40 and 20 are picked to be
    // recognisable in the signal.
    unit->AimFOVData->ViewFOVFunc = [] { return 40; };
    unit->AimFOVData->WeaponFOVFunc = [] { return 20; };
    auto camera = settings_.GetSettings<FpsCameraSettings>();
    std::vector<ChangeFovSignal> fovs;
    std::vector<bool> animator;
    links_ +=
        bus_->SubscribeScoped<ChangeFovSignal>([&](const ChangeFovSignal& s) { fovs.push_back(s); }, this);
    links_ += bus_->SubscribeScoped<AimingAnimatorSignal>(
        [&](const AimingAnimatorSignal& s) { animator.push_back(s.IsAiming); }, this);
    int ends = 0;
    auto aim = std::make_shared<AimingTransaction>(unit, camera, bus_, [&ends] { ++ends; });
    DataStateMachine<IDataState> machine;
    // Puts the machine into a known state before the aim is requested.
    machine.ChangeState<IdleState>();

    // Entering starts the forward run. Aiming, the camera change and the layer changes take effect
    // at once, before any time has passed.
    machine.ChangeState(aim);
    EXPECT_TRUE(aim->IsForward());
    EXPECT_TRUE(unit->ShootData->IsAiming);
    EXPECT_FLOAT_EQ(aim->Duration(), 0.5f);
    ASSERT_EQ(fovs.size(), 1u);
    EXPECT_EQ(fovs[0].LevelCameraFov, 40);
    EXPECT_EQ(fovs[0].WeaponCameraFov, 20);
    EXPECT_EQ(TakeLayers(), (std::vector<std::string>{"Weapon_rotation off 0.000000", "Shoot off 0.000000",
                                                      "ShootAim on 0.000000"}));
    // Two frames of 0.125 bring the transaction to 0.25, halfway through its 0.5.
    Late(machine, 2, 0.125);
    EXPECT_FLOAT_EQ(aim->Elapsed(), 0.25f);

    // The same object is passed again. Re-entering it does not restart the transaction but turns
    // its direction round from the point reached, here 0.25.
    machine.ChangeState(aim);  // the second request
    EXPECT_FALSE(aim->IsForward());
    EXPECT_FALSE(unit->ShootData->IsAiming);
    // On the way back the level camera goes to the view field of the settings and no longer to the
    // value from ViewFOVFunc.
    EXPECT_EQ(fovs.back().LevelCameraFov, camera->ViewFov);
    EXPECT_EQ(animator, (std::vector<bool>{true, false}));
    // Only the first layer change is compared. Weapon rotation is switched back on with a blend of
    // 0.25, while it had been switched off without one.
    EXPECT_EQ(TakeLayers()[0], "Weapon_rotation on 0.250000");
    // 0.25 less two frames of 0.125 is exactly 0, and the end is reported only below 0. The third
    // frame gives -0.125 and the first call, and the fourth calls again because the machine has
    // not left the state.
    Late(machine, 2, 0.125);
    EXPECT_EQ(ends, 0);  // back at 0, not below
    Late(machine, 1, 0.125);
    EXPECT_EQ(ends, 1);
    Late(machine, 1, 0.125);
    EXPECT_EQ(ends, 2);
}

TEST_F(ActionStatesTest, AThrownGrenadeEndsPastItsTimeAndOnEveryLateFrameAfter) {
    int ends = 0;
    DataStateMachine<IDataState> machine;
    // The limit is 0.3. Two frames give 0.25 and stay silent, the third gives 0.375 and reports
    // the end, and the two after it report again, making 3. The callback is expected to leave the
    // state; code hung on it must bear repeated calls until then.
    machine.ChangeState(std::make_shared<GrenadeThrownState>(
        0.3f, [&ends] { ++ends; }, bus_, id_));
    EXPECT_EQ(TakeLayers(), (std::vector<std::string>{"Weapon_rotation off 0.000000"}));
    Late(machine, 2, 0.125);
    EXPECT_EQ(ends, 0);
    Late(machine, 1, 0.125);
    EXPECT_EQ(ends, 1);
    Late(machine, 2, 0.125);
    EXPECT_EQ(ends, 3);
    // Leaving the state is what turns weapon rotation back on, whether or not the time had run
    // out.
    machine.ChangeState<IdleState>();
    EXPECT_EQ(TakeLayers(), (std::vector<std::string>{"Weapon_rotation on 0.250000"}));
}

TEST_F(ActionStatesTest, AGrenadeAimHeldFiveSecondsGivesUpAndRestoresAssistance) {
    auto assistance = std::make_shared<shared::protocol::AimAssistanceData>();
    int ends = 0;
    DataStateMachine<IDataState> machine;
    machine.ChangeState(std::make_shared<GrenadeAimingState>(
        assistance, [&ends] { ++ends; }, bus_, id_));
    // Aim assistance is switched off on entry, not on the first update.
    EXPECT_FALSE(assistance->AimAssistanceIsActive);
    // No update of the machine is called here, so the timeout runs on the stepped clock itself.
    // 4.9 seconds are short of five, and the next 0.2 bring the total to 5.1.
    step().RunFor(4.9, 0.1);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(assistance->AimAssistanceIsActive);
    step().RunFor(0.2, 0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(assistance->AimAssistanceIsActive);

    // A throw in time (the state left) kills the timer.
    auto early = std::make_shared<shared::protocol::AimAssistanceData>();
    machine.ChangeState(std::make_shared<GrenadeAimingState>(
        early, [&ends] { ++ends; }, bus_, id_));
    // Leaves after one second, then lets six more go by, well past the five-second limit. The
    // count stays at 1 from the first part, so the old timer did not fire.
    step().RunFor(1, 0.1);
    machine.ChangeState<IdleState>();
    step().RunFor(6, 0.1);
    EXPECT_EQ(ends, 1);
    // Leaving early does not bring assistance back: that is done by the timeout, and whoever ends
    // the aim sooner must see to it.
    EXPECT_FALSE(early->AimAssistanceIsActive);
}

TEST_F(ActionStatesTest, AFullGlowCallsOnChargedOnEveryFrame) {
    auto unit = MakeUnit(10);
    unit->GlowData->RaiseTime = [] { return 1.0f; };
    unit->GlowData->GlowMovMod = [] { return 1.0f; };
    unit->GlowData->DropDelay = [] { return 0.5f; };
    // The gate stays in its glow only while the unit looks and has an enemy targeted. Both are set
    // before the state is entered.
    unit->GlowData->DropTime = [] { return 1.0f; };
    unit->LookRotationData->IsLook = true;
    unit->EnemyDetectionData->EnemyTargeted.SetValue(true);
    std::vector<std::int32_t> entered;
    links_ += bus_->SubscribeScoped<EnteredGlowSignal>(
        [&](const EnteredGlowSignal& s) { entered.push_back(s.Id); }, this);
    WeaponMachine weapons;
    int charged = 0;
    int previous = 0;
    DataStateMachine<IDataState> gate;
    gate.ChangeState<EmptyState>();
    // The two callbacks count separately. A forced charge would add 100 and a plain one adds 1, so
    // the total also tells which kind was made.
    gate.ChangeState(std::make_shared<GlowState>(
        &weapons, [&] { ++previous; }, nullptr, unit, bus_, 0.5f, [] { return false; },
        [&](bool forced) { charged += forced ? 100 : 1; }, [] { return true; }));
    // Entering the glow state in the gate moves the weapon machine to charging, so one change
    // drives two machines.
    EXPECT_TRUE(weapons.IsCurrentState<ChargingState>());
    EXPECT_EQ(entered, std::vector<std::int32_t>{10});

    // Just under the full 100: an update at this level must not report a charge.
    unit->GlowData->CurrentGlow = 99.9f;
    gate.ExecuteStateUpdate();
    EXPECT_EQ(charged, 0);
    unit->GlowData->CurrentGlow = 100;
    // Charging is updated before the gate looks at the glow. The value stays at 100, so three
    // frames give three plain calls, 3 in all.
    for (int i = 0; i < 3; ++i) {
        step().Step(0.1);
        weapons.ExecuteStateUpdate();
        gate.ExecuteStateUpdate();
    }
    EXPECT_EQ(charged, 3);

    // Looking away discharges and sends the gate back.
    unit->EnemyDetectionData->EnemyTargeted.SetValue(false);
    gate.ExecuteStateUpdate();
    EXPECT_TRUE(weapons.IsCurrentState<DischargingState>());
    EXPECT_EQ(previous, 1);
}

TEST_F(ActionStatesTest, TheMeleeBlowIsStruckOnce) {
    auto melee = settings_.GetSettings<MeleeSettings>();
    // The blow falls 0.2 seconds into a strike of 0.5. Both are set before the state is built.
    melee->_time = 0.5f;
    melee->_delayBeforeAttack = 0.2f;
    auto* victim = engine::GameObject::Create("Victim");
    victim->transform()->set_position(engine::Vector3(0, 0, 2));
    auto* container = victim->AddComponent<DataContainer>();
    // The receiver of the blow is identified by this record: its 20 comes back as ReceiverId and
    // RecieverIntId.
    container->AddData(std::make_shared<shared::protocol::IdIntData>(20));
    container->AddData(std::make_shared<shared::protocol::DeathData>(false));
    container->AddData(std::make_shared<shared::protocol::HealthData>());
    auto target = std::make_shared<MeleeTarget>();
    target->Set(MeleeTargetData{engine::Vector3(0, 0, 1), engine::Ref<engine::GameObject>(victim)});
    auto damage = std::make_shared<shared::ItemDamageDef>();
    // Damage comes from this definition, not from the knife, whose id 300 is passed on as the
    // equipment.
    damage->Damage = testing::Value(55);
    damage->ArmorDamageMod = testing::Value(1);
    auto knife = std::make_shared<matchnet::protocol::WeaponConstructData>(MakeGun(300),
                                                                           matchnet::protocol::ItemList{});
    auto transform = std::make_shared<TransformData>();

    std::vector<std::shared_ptr<MeleeLocalSignal>> blows;
    links_ += bus_->SubscribeScoped<MeleeLocalSignal>(
        [&](const std::shared_ptr<MeleeLocalSignal>& s) { blows.push_back(s); }, this);
    int done = 0;
    DataStateMachine<IDataState> machine;
    machine.ChangeState(std::make_shared<MeleeState>(
        target, melee, damage, bus_, id_, knife, [&done] { ++done; }, transform));
    // Ten frames of 0.1 make one second, twice the length of the strike, which gives a repeated
    // blow plenty of time to show itself.
    for (int i = 0; i < 10; ++i) {
        step().Step(0.1);
        machine.ExecuteStateUpdate();
    }
    ASSERT_EQ(blows.size(), 1u);
    // Compares pointers: the signal carries the unit's own id record.
    EXPECT_EQ(blows[0]->SourceId, id_);
    EXPECT_EQ(blows[0]->EquipmentIdData->Id, 300);
    ASSERT_EQ(blows[0]->AttackDatas->size(), 1u);
    const AttackData& blow = *(*blows[0]->AttackDatas)[0];
    EXPECT_EQ(blow.ReceiverId->Id, 20);
    EXPECT_EQ(blow.Damage, 55);
    // The distance of 2 matches the victim's position at z 2. The vector (0, 0, 1) given to the
    // target shows up reversed, as the normal (0, 0, -1).
    EXPECT_FLOAT_EQ(blow.Distance, 2);
    EXPECT_EQ(blow.HitData->SurfaceId, 2);
    EXPECT_EQ(blow.HitData->RecieverIntId, 20);
    EXPECT_EQ(*blow.HitData->Normal, (std::vector<float>{0, 0, -1}));
    // A lower bound rather than an exact count, because repeated additions of 0.1 may put the 0.5
    // mark one frame earlier or later.
    EXPECT_GE(done, 4);  // on every frame past its time, as the state stayed
}

TEST_F(ActionStatesTest, AnInterruptedReloadStateLeavesTheAmmunition) {
    auto gun = std::make_shared<shared::protocol::GunGamePlayData>();
    gun->Ammunition->ClipSize = 30;
    gun->Ammunition->InClip = 5;
    gun->Ammunition->FreeAmmo = 10;
    auto key = std::make_shared<StateBlockerKey>(true);
    DataStateMachine<IDataState> machine;
    machine.ChangeState(
        std::make_shared<ReloadState>(std::make_shared<ReloadLogic>(key, gun, nullptr), bus_, id_));
    // One second of reloading, cut off by the change to idle. Rounds are not moved bit by bit, so
    // the clip still holds 5 after the interruption.
    for (int i = 0; i < 4; ++i) {
        step().Step(0.25);
        machine.ExecuteStateUpdate();
    }
    machine.ChangeState<IdleState>();
    EXPECT_EQ(gun->Ammunition->InClip, 5);
    EXPECT_EQ(TakeLayers(),
              (std::vector<std::string>{"Weapon_rotation off 0.000000", "Weapon_rotation on 0.250000"}));
}

TEST_F(ActionStatesTest, ChargingRechargingAndPosture) {
    auto glow = std::make_shared<shared::protocol::GlowData>();
    glow->RaiseTime = [] { return 2.0f; };
    glow->GlowMovMod = [] { return 0.5f; };
    ChargingState charging(glow);
    // 0.25 seconds out of a raise time of 2 scaled by 0.5, so effectively 1 second, fills a
    // quarter: 100 * 0.25 / (2 * 0.5) = 25. A smaller movement factor therefore charges faster.
    step().Step(0.25);
    charging.Execute();
    EXPECT_FLOAT_EQ(glow->CurrentGlow, 25);
    // The clock is not stepped, so each call adds the same 25 again. Five calls would reach 150,
    // and the value is held at 100.
    for (int i = 0; i < 5; ++i) charging.Execute();
    EXPECT_EQ(glow->CurrentGlow, 100);

    int ends = 0;
    RechargeState recharge(0.5f, [&ends] { ++ends; });
    step().Step(0.25);
    recharge.Execute();
    EXPECT_EQ(ends, 0);
    step().Step(0.25);
    // The second quarter second reaches the limit of 0.5 exactly, and that already counts as the
    // end. The further call without a step reports again, giving 2.
    recharge.Execute();
    recharge.Execute();
    EXPECT_EQ(ends, 2);

    std::vector<bool> crouches;
    links_ += bus_->SubscribeScoped<CrouchAnimatorSignal>(
        [&](const CrouchAnimatorSignal& s) { crouches.push_back(s.IsCrouching); }, this);
    DataStateMachine<IDataState> posture;
    // The empty state gives SwitchToLastState something to return to. Going back leaves the
    // crouch, and that exit sends the false.
    posture.ChangeState<EmptyState>();
    posture.ChangeState(std::make_shared<CrouchState>(bus_, id_));
    posture.SwitchToLastState();
    EXPECT_EQ(crouches, (std::vector<bool>{true, false}));
}

TEST_F(ActionStatesTest, AFailingExitActionIsLoggedAndEndsItsPass) {
    core::ScopedCaptureLog log;
    PartReloadedBehaviour behaviour;
    // Each action adds its own amount, so the total names the ones that ran: 1 for B's exit, 10
    // for the replaced enter action, 100 for its successor.
    int ran = 0;
    behaviour.SetExitEventAction("A", [] { throw std::runtime_error("broken"); });
    behaviour.SetExitEventAction("B", [&ran] { ++ran; });
    behaviour.SetEnterEventAction("B", [&ran] { ran += 10; });
    behaviour.SetEnterEventAction("B", [&ran] { ran += 100; });  // replaces the one before
    // A runs before B here. Its exception is caught and logged as a warning, but B's exit action
    // is skipped; the enter pass afterwards is unaffected, hence exactly 100.
    behaviour.OnStateExit();
    behaviour.OnStateEnter();
    EXPECT_EQ(ran, 100);
    ASSERT_EQ(log->Count(engine::LogType::Warning), 1u);
    EXPECT_EQ(log->Lines(engine::LogType::Warning)[0],
              "Got exception in PartReloadedBehaviour because of: broken");
}

}  // namespace
}  // namespace fox::battle::weapons
