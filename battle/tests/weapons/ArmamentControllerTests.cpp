/*
 * Tests the controller that ties a unit's weapons, movement and aiming together. Initialize fills
 * the ammunition, sets the first states of its machines, and hands the unit's records functions
 * through which other code reads weapon numbers. After that, per-frame updates decide when a local
 * unit starts or stops running and which field of view applies, while signals on the bus bring in
 * outside events such as the match end. Tests change the unit's records or the settings, step
 * frames and then compare states and the signals recorded by the fixture. Configuration that
 * Initialize reads must be in place before it is called.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/weapons/WeaponViews.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/ArmamentController.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::weapons {
namespace {

using testing::AmmoOf;
using testing::MakeGun;
using testing::MakeUnit;

// Keeps the shared services and the unit alive for the test and records the controller's signals
// in arrival order, one list for each kind.
class ArmamentControllerTest : public core::testing::CoreEngineTest {
protected:
    ArmamentControllerTest() {
        // The wait before running is four frames of 0.125, which is exact in binary; the frame
        // counts in the running tests rest on this number.
        settings_->GetSettings<MovementSettings>()->RunDelay = 0.5f;
        // Subscribed in the constructor, ahead of any controller, so that the signals sent during
        // Initialize are recorded too.
        links_ += bus_->SubscribeScoped<ChangeRunStateSignal>(
            [this](const ChangeRunStateSignal& s) { runs_.push_back(s.IsRunning ? "run" : "stop"); }, this);
        links_ += bus_->SubscribeScoped<ChangeFovSignal>(
            [this](const ChangeFovSignal& s) { fovs_.push_back(s); }, this);
        links_ += bus_->SubscribeScoped<SetGunIdSignal>(
            [this](const SetGunIdSignal& s) { gunIds_.push_back(*s.GunId); }, this);
        links_ += bus_->SubscribeScoped<PleaseCacheWeaponViewsSignal>(
            [this](const PleaseCacheWeaponViewsSignal& s) { cacheRequests_.push_back(s.Id->Id); }, this);
    }

    // Builds a controller without initializing it, so that a test can still change ammunition or
    // catch an error from Initialize. The collaborators passed as null are not needed by these
    // tests.
    std::shared_ptr<ArmamentController> Make(std::shared_ptr<matchnet::protocol::WeaponDataGroup> unit) {
        return std::make_shared<ArmamentController>(unit, settings_, bus_, logger_, nullptr, nullptr, nullptr,
                                                    nullptr, configs_);
    }
    // The common start: a unit with id 10 and two guns in set 1, already initialized. Passing
    // false makes it a remote unit, whose running is not decided here.
    std::shared_ptr<ArmamentController> Armed(bool local = true) {
        unit_ = MakeUnit(10, local);
        guns_ = {MakeGun(100), MakeGun(101, {.Name = "SMG"})};
        testing::Equip(*unit_, 1, guns_);
        auto controller = Make(unit_);
        controller->Initialize();
        return controller;
    }
    // Steps the clock before each update, so the controller sees the time of the frame it is in.
    // Fixed and late updates are not called.
    void Frames(ArmamentController& c, int count, double delta = 0.125) {
        for (int i = 0; i < count; ++i) {
            step().Step(delta);
            c.UpdateController();
        }
    }

    std::shared_ptr<core::SettingsGameService> settings_ = std::make_shared<core::SettingsGameService>();
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<testing::RecordingLogger> logger_ = std::make_shared<testing::RecordingLogger>();
    std::shared_ptr<matchnet::ItemConfigsService> configs_ = std::make_shared<matchnet::ItemConfigsService>();
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> unit_;
    std::vector<std::shared_ptr<shared::protocol::Item>> guns_;
    std::vector<std::string> runs_;
    std::vector<ChangeFovSignal> fovs_;
    std::vector<std::int32_t> gunIds_;
    std::vector<std::int32_t> cacheRequests_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(ArmamentControllerTest, InitializeSetsTheFirstStatesAndAsksForTheWeaponViews) {
    auto c = Armed();
    EXPECT_TRUE(c->DataMachine->IsCurrentState<IdleState>());
    // The camera has two settled states. It starts in the normal one, although the signal checked
    // further down already carries the run values.
    EXPECT_TRUE(c->FOVStateMachine.IsCurrentState<NormalFOVState>());
    EXPECT_FALSE(c->FOVStateMachine.IsCurrentState<RunFovState>());
    EXPECT_TRUE(c->GlowStateMachine.IsCurrentState<EmptyState>());
    EXPECT_TRUE(c->CrouchStateMachine.IsCurrentState<EmptyState>());
    // The weapon machine has no state at all after Initialize, so its current state may be null.
    EXPECT_EQ(c->WeaponStateMachine.CurrentState(), nullptr);
    EXPECT_EQ(cacheRequests_, std::vector<std::int32_t>{10});
    // The camera starts at the run values.
    ASSERT_EQ(fovs_.size(), 1u);
    EXPECT_EQ(fovs_[0].LevelCameraFov, 75);
    EXPECT_EQ(fovs_[0].WeaponCameraFov, 40);
    EXPECT_FLOAT_EQ(fovs_[0].ChangeTime, 0.2f);
    // Other code reaches the action machine through the unit's records.
    EXPECT_EQ(unit_->StateData->DataMachine<ActionStateMachine>(), c->DataMachine);
    EXPECT_EQ(c->RunHiddenTimer(), 0.5f);
}

TEST_F(ArmamentControllerTest, TheAmmunitionFillCoversEverySet) {
    unit_ = MakeUnit(10);
    auto spare = MakeGun(102, {.MaxAmmo = 8, .Magazines = 4});
    testing::Equip(*unit_, 1, {MakeGun(100)});
    testing::Equip(*unit_, 2, {spare});
    // Set to 1 before Initialize, so that a full clip afterwards proves the fill reached a set
    // that is not selected.
    AmmoOf(spare).InClip = 1;
    auto c = Make(unit_);
    c->Initialize();
    const auto& first = AmmoOf(unit_->ItemEquipmentData->ActiveItem()->Weapon);
    EXPECT_EQ(first.ClipSize, 30);
    EXPECT_EQ(first.InClip, 30);
    EXPECT_EQ(first.FreeAmmo, 90);
    // A clip of 8 and 4 magazines give 8 * 4 = 32 free rounds on top of a full clip of 8.
    EXPECT_EQ(AmmoOf(spare).ClipSize, 8);
    EXPECT_EQ(AmmoOf(spare).InClip, 8);
    EXPECT_EQ(AmmoOf(spare).FreeAmmo, 32);
    // Only the selected set's weapons count as the current ones.
    ASSERT_EQ(c->CurrentEquipmentWeapons().size(), 1u);
    EXPECT_EQ(c->CurrentEquipmentWeapons()[0]->IdData->Id, 100);
}

TEST_F(ArmamentControllerTest, AGunWithoutItsDefinitionsStopsTheFill) {
    unit_ = MakeUnit(10);
    // A gun with gameplay data and a name but no other definitions. The name is there because the
    // error message quotes it.
    auto broken = std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(100),
        std::make_shared<shared::protocol::GunGamePlayData>(),
        std::make_shared<shared::protocol::WrappedDefinitionsData>(
            std::make_shared<shared::protocol::ItemDefinitionData>(
                shared::protocol::ItemDefinitionData::DefList{[] {
                    // The lambda lets the name be set on the definition in the middle of the
                    // initializer list.
                    auto name = std::make_shared<shared::ItemNameDef>();
                    name->Id = std::string("BROKEN_GUN");
                    return name;
                }()})),
        std::make_shared<shared::protocol::ItemConfigData>()});
    testing::Equip(*unit_, 1, {broken});
    auto c = Make(unit_);
    // Caught by hand because the text is checked as well as the type. FAIL covers the case where
    // nothing is thrown.
    try {
        c->Initialize();
        FAIL() << "no error";
    } catch (const rt::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Cant get gundefgroup from BROKEN_GUN");
    }
}

TEST_F(ArmamentControllerTest, RunningStartsOnTheFrameThatReachesTheDelay) {
    auto c = Armed();
    // Drops the camera signal sent by Initialize, so that the list holds what running causes.
    fovs_.clear();
    // Three frames make 0.375, short of the 0.5 delay. The fourth reaches 0.5 exactly, and that is
    // enough to start.
    Frames(*c, 3);
    EXPECT_FALSE(c->DataMachine->IsCurrentState<RunState>());
    Frames(*c, 1);
    EXPECT_TRUE(c->DataMachine->IsCurrentState<RunState>());
    EXPECT_TRUE(unit_->MoveData->IsRunning);
    EXPECT_EQ(runs_, std::vector<std::string>{"run"});
    EXPECT_TRUE(c->FOVStateMachine.IsCurrentState<RunFovState>());
    EXPECT_EQ(fovs_.back().LevelCameraFov, 75);

    // Any block stops it at once, back to where it ran from, and the wait starts again.
    unit_->ShootData->IsAiming = true;
    // A single frame is enough to stop: there is a delay before running but none after it.
    Frames(*c, 1);
    EXPECT_TRUE(c->DataMachine->IsCurrentState<IdleState>());
    EXPECT_FALSE(unit_->MoveData->IsRunning);
    EXPECT_EQ(runs_, (std::vector<std::string>{"run", "stop"}));
    EXPECT_TRUE(c->FOVStateMachine.IsCurrentState<RunFovState>());  // not while aiming
    unit_->ShootData->IsAiming = false;
    // This frame does two things. The camera leaves its run state now that aiming is over, and the
    // frame already counts as the first 0.125 of the new wait.
    Frames(*c, 1);
    EXPECT_FALSE(c->FOVStateMachine.IsCurrentState<RunFovState>());
    EXPECT_EQ(fovs_.back().LevelCameraFov, 60);
    // With the frame before, this makes three, or 0.375. One more is needed, as at the first
    // start.
    Frames(*c, 2);
    EXPECT_FALSE(c->DataMachine->IsCurrentState<RunState>());
    Frames(*c, 1);
    EXPECT_TRUE(c->DataMachine->IsCurrentState<RunState>());
}

TEST_F(ArmamentControllerTest, OneFrameOfAimingRestartsTheWait) {
    auto c = Armed();
    Frames(*c, 3);
    // Three frames of waiting are thrown away by one frame of aiming. If the wait were merely
    // paused, the first frame afterwards would reach 0.5 and start the run.
    unit_->ShootData->IsAiming = true;
    Frames(*c, 1);
    unit_->ShootData->IsAiming = false;
    Frames(*c, 3);
    EXPECT_FALSE(c->DataMachine->IsCurrentState<RunState>());
    Frames(*c, 1);
    EXPECT_TRUE(c->DataMachine->IsCurrentState<RunState>());
}

TEST_F(ArmamentControllerTest, CrouchingStopsRunningOnTheNextFrame) {
    auto c = Armed();
    Frames(*c, 4);
    ASSERT_TRUE(c->DataMachine->IsCurrentState<RunState>());
    // Posture lives in its own machine, so entering the crouch does not touch the action machine.
    // The controller notices it at its next update.
    c->CrouchStateMachine.ChangeState(std::make_shared<CrouchState>(bus_, unit_->IdData));
    Frames(*c, 1);
    EXPECT_TRUE(c->DataMachine->IsCurrentState<IdleState>());
    EXPECT_EQ(runs_, (std::vector<std::string>{"run", "stop"}));
    // Eight frames are a full second, twice the delay, so it is the crouch and not the wait that
    // holds the unit back.
    Frames(*c, 8);
    EXPECT_FALSE(c->DataMachine->IsCurrentState<RunState>());
}

TEST_F(ArmamentControllerTest, ARemoteUnitOnlyRunsItsFixedAndLateSteps) {
    auto c = Armed(false);
    int ends = 0;
    auto passage = std::make_shared<RunToFireTransaction>(0.2f, [&ends] { ++ends; });
    // A fresh idle state, so that the check below is about the frames and not about what
    // Initialize left.
    c->DataMachine->ChangeState(std::make_shared<IdleState>());
    // Twice the run delay goes by without a run signal, because a remote unit's update does not
    // make that decision.
    Frames(*c, 8);
    EXPECT_TRUE(runs_.empty());
    EXPECT_TRUE(c->DataMachine->IsCurrentState<IdleState>());
    c->DataMachine->ChangeState(passage);
    // The passage lasts 0.2. The frames bring 0.125, 0.25 and 0.375, so its end is reported on the
    // second and third, 2 in all. It advances once a frame although three updates are called.
    for (int i = 0; i < 3; ++i) {
        step().Step(0.125);
        c->UpdateController();
        c->FixedUpdateController();
        c->LateUpdateController();
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(ArmamentControllerTest, ShutDownStopsARunningUnit) {
    auto c = Armed();
    Frames(*c, 4);
    ASSERT_TRUE(c->DataMachine->IsCurrentState<RunState>());
    // Shutting down while running must go through the exit of the run state. That is what clears
    // IsRunning and sends the stop signal; without it listeners would think the unit still runs.
    c->ShutDown();
    EXPECT_TRUE(c->DataMachine->IsCurrentState<IdleState>());
    EXPECT_FALSE(unit_->MoveData->IsRunning);
    EXPECT_EQ(runs_, (std::vector<std::string>{"run", "stop"}));
    // Unsubscribed: the match end no longer freezes the glow.
    bus_->FireSignal(matchnet::protocol::EndGameSignal());
    EXPECT_EQ(c->WeaponStateMachine.CurrentState(), nullptr);
}

TEST_F(ArmamentControllerTest, TheMatchEndFreezesTheGlow) {
    auto c = Armed();
    bus_->FireSignal(matchnet::protocol::EndGameSignal());
    // The weapon machine had no state before the signal, so this state comes from the match end
    // alone.
    EXPECT_TRUE(c->WeaponStateMachine.IsCurrentState<HoldingCharge>());
}

TEST_F(ArmamentControllerTest, SpreadNumbersComeFromTheConfigOnlyWhileItIsActive) {
    auto spread = std::make_shared<matchnet::ItemSpreadConfig>();
    spread->MinimumSpread = 7;
    spread->MaxHeatSpread = testing::Value(9);
    auto heat = std::make_shared<matchnet::ItemHeatConfig>();
    heat->TriggerMul = 0.25f;
    // The config is found by the weapon's name, so the key must be that of the gun in hand.
    configs_->Add("RIFLE",
                  std::make_shared<matchnet::protocol::ItemConfigsContainer>(
                      std::vector<std::shared_ptr<matchnet::protocol::ItemConfigBase>>{spread, heat}));
    auto c = Armed();
    const auto& shoot = *unit_->ShootData;
    // The numbers are functions evaluated at each call. That is why switching the config on after
    // Initialize changes the answers without setting the controller up again.
    EXPECT_EQ(shoot.MinSpreadRadius(), 1);
    EXPECT_EQ(shoot.MaxHeatSpread(), 5);  // the definition's, with upgrades
    spread->IsActive = true;
    EXPECT_EQ(shoot.MinSpreadRadius(), 7);
    EXPECT_EQ(shoot.MaxHeatSpread(), 9);
    // The trigger's minimum time is taken from the heat config's multiplier, 0.25.
    EXPECT_EQ(shoot.ShootTrigger->MinActiveTime(), 0.25f);
    EXPECT_EQ(shoot.ShootTrigger->QueueCount(), 0);

    EXPECT_EQ(shoot.Damage(), 10);
    EXPECT_EQ(shoot.NumberOfRays(), 1);
    // The range is unlimited, while the separate damage range ends at 40.
    EXPECT_EQ(shoot.WeaponRange(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(shoot.DamageRange(), 40);
    EXPECT_EQ(unit_->AimSensitivityData->Multiplier(), 1);
    unit_->ShootData->IsAiming = true;
    // The halved sensitivity applies while aiming and is looked up on each call, as the 1 before
    // it shows.
    EXPECT_EQ(unit_->AimSensitivityData->Multiplier(), 0.5f);
    EXPECT_FLOAT_EQ(unit_->MoveData->WeaponSpeedMod(), 0.9f);
    EXPECT_TRUE(unit_->GlowData->GlowImplemented());
    EXPECT_EQ(unit_->GlowData->DropDelay(), 0.5f);
}

// With no gun in hand (none equipped yet, or no movement definition) the unit keeps its pace.
TEST_F(ArmamentControllerTest, NoWeaponInHandTakesNothingOffTheSpeed) {
    unit_ = MakeUnit(10);
    testing::Equip(*unit_, 1, {});
    auto c = Make(unit_);
    c->Initialize();
    // The function must be set even without a weapon, since calling an empty std::function throws.
    // It then returns 1, the neutral factor.
    ASSERT_TRUE(unit_->MoveData->WeaponSpeedMod);
    EXPECT_EQ(unit_->MoveData->WeaponSpeedMod(), 1.0f);
}

TEST_F(ArmamentControllerTest, TheGlowMovementFactorMultipliesPostureAndPace) {
    auto s = settings_->GetSettings<AutoShootSettings>();
    // 2, 3, 5 and 7 are primes, so a product shows exactly which factors went into it.
    s->StayGlowMod = 1;
    s->WalkGlowMod = 2;
    s->CrouchGlowMod = 3;
    s->TackleGlowMod = 5;
    s->RunGlowMod = 7;
    auto c = Armed();
    auto& move = *unit_->MoveData;
    struct Case {
        bool crouching, running, tackling, input;
        float expected;
    };
    // Crouching multiplies with one factor for pace. Crouching with input gives 3 * 2 = 6, and
    // with tackling 3 * 5 = 15, where walking's 2 is dropped. With everything set the result is 3
    // * 7 = 21, so running outranks tackling, which outranks walking.
    for (Case k : {Case{false, false, false, false, 1}, Case{false, false, false, true, 2},
                   Case{true, false, false, false, 3}, Case{true, false, false, true, 6},
                   Case{false, true, false, true, 7}, Case{true, false, true, true, 15},
                   Case{true, true, true, true, 21}}) {
        SCOPED_TRACE(k.expected);
        move.IsCrouching = k.crouching;
        move.IsRunning = k.running;
        move.IsTackling = k.tackling;
        // Walking is judged by the input vector: a non-zero x counts as moving.
        move.Vector = shared::protocol::Vector{k.input ? 1.0f : 0.0f, 0};
        EXPECT_FLOAT_EQ(unit_->GlowData->GlowMovMod(), k.expected);
    }
}

TEST_F(ArmamentControllerTest, TheGunIdIsTheViewsOwn) {
    auto c = Armed();
    auto* model = engine::GameObject::Create("Gun");
    auto* views = model->AddComponent<core::ViewsContainer>();
    auto* id = model->AddComponent<GunIdAnimationView>();
    // The id view has to be added to the container by hand before the controller can find it
    // there.
    views->AddView(id);
    unit_->ItemEquipmentData->ActiveItem()->ViewContainer = std::make_shared<WeaponViewsContainer>(views);
    // A negative id is passed on unchanged, so it is not treated as missing or invalid.
    for (std::int32_t value : {3, -2}) {
        id->Id = value;
        c->OnWeaponsCached({unit_->IdData});
    }
    EXPECT_EQ(gunIds_, (std::vector<std::int32_t>{3, -2}));
    EXPECT_TRUE(logger_->Errors.empty());

    // With no view container, or no active item, the signal is still sent, with id 0, and the
    // logger gets one error for each case. Listeners therefore get an answer for every draw made
    // here.
    unit_->ItemEquipmentData->ActiveItem()->ViewContainer = nullptr;
    c->DrawWeapon();
    unit_->ItemEquipmentData->SetActiveItem(nullptr);
    c->DrawWeapon();
    EXPECT_EQ(gunIds_, (std::vector<std::int32_t>{3, -2, 0, 0}));
    EXPECT_EQ(logger_->Errors, (std::vector<std::string>{"ViewsContainer is null for: 10 and name: Fox",
                                                         "Active item is null for: 10 and name: Fox"}));
}

TEST_F(ArmamentControllerTest, TheStateDumpForTheLocalPlayer) {
    auto c = Armed();
    std::vector<std::string> printed;
    links_ += bus_->SubscribeScoped<PrintDevConsoleSignal>(
        [&](const std::shared_ptr<PrintDevConsoleSignal>& s) { printed.push_back(s->Data); }, this);
    // Set to a value that differs from the rest of the dump, so that the last field proves it is
    // read live.
    c->SetRunBlock(true);
    bus_->FireSignal(StateInfoSignal{});
    ASSERT_EQ(printed.size(), 1u);
    // States that are missing print as empty text and the flag prints as "True". The line breaks
    // and spaces are part of the compared string.
    EXPECT_EQ(
        printed[0],
        "current state: IdleState \n previous state:  \n current weapon state:  \n previous weapon state:  "
        "\n "
        "current crouch state: EmptyState \n previous crouch state:  \n current glow state: EmptyState \n "
        "previous glow state:  \n RunBlock: True");
}

TEST_F(ArmamentControllerTest, TheSightGivesTheAimFieldsOfView) {
    unit_ = MakeUnit(10);
    // The sight is fitted to the equipment and not to the gun. Its 35 and 18 then answer for the
    // view and weapon cameras, and it counts as one upgrade.
    testing::Equip(*unit_, 1, {MakeGun(100)}, {testing::MakeSight(500, 35, 18)});
    auto c = Make(unit_);
    c->Initialize();
    EXPECT_EQ(unit_->AimFOVData->ViewFOVFunc(), 35);
    EXPECT_EQ(unit_->AimFOVData->WeaponFOVFunc(), 18);
    ASSERT_NE(c->SightDef(), nullptr);
    EXPECT_EQ(c->GetUpgrades().size(), 1u);
}

TEST_F(ArmamentControllerTest, AReloadIsAskedForOnlyWhereTheStateAllowsIt) {
    auto c = Armed();
    int asked = 0;
    links_ += bus_->SubscribeScoped<matchnet::protocol::ReloadWeaponRequestSignal>(
        [&](const std::shared_ptr<matchnet::protocol::ReloadWeaponRequestSignal>& s) {
            ++asked;
            // Runs inside the handler, so it checks the request itself while the counter checks
            // how many there were.
            EXPECT_FALSE(s->Force);
        },
        this);
    c->ReloadOrDrawAdditional();
    // Healing does not permit a reload, while the idle state before it does. The second call
    // therefore sends nothing and the count stays at 1.
    c->DataMachine->ChangeState(std::make_shared<HealState>(nullptr, nullptr, bus_, unit_->IdData));
    c->ReloadOrDrawAdditional();
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace fox::battle::weapons
