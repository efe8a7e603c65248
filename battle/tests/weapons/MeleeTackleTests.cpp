/*
 * Drives automatic and manual melee strikes, then the tackle slide, against a stepped engine
 * clock. In the melee half one data group, signal bus and state machine are shared with the
 * controller, so a test raises a target or an input and reads the outcome from the machine's
 * state, the strike counter or the logged errors. In the slide half a velocity is set on a
 * character controller, the engine is stepped and the state is executed, in that order. Both
 * fixtures write their settings and subscribe to the bus before the object under test is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/melee/MeleeController.h"
#include "battle/weapons/states/TackleState.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::weapons {
namespace {

using testing::MakeGun;

// The knife is an item made of an id and a set of definitions, one for melee and one for damage,
// both under the same id. It gets no gun record, so code that reads ammunition must not be pointed
// at it.
std::shared_ptr<shared::protocol::Item> MakeKnife(std::int32_t id) {
    auto melee = std::make_shared<shared::ItemMeleeDef>();
    melee->Id = std::string("KNIFE");
    auto damage = std::make_shared<shared::ItemDamageDef>();
    damage->Id = std::string("KNIFE");
    damage->Damage = testing::Value(50);
    auto definitions = std::make_shared<shared::protocol::ItemDefinitionData>(
        shared::protocol::ItemDefinitionData::DefList{melee, damage});
    return std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id),
        std::make_shared<shared::protocol::WrappedDefinitionsData>(definitions)});
}

class MeleeControllerTest : public core::testing::CoreEngineTest {
protected:
    MeleeControllerTest() {
        auto melee = settings_->GetSettings<MeleeSettings>();
        // Both times are whole multiples of the 0.125 s default frame and exact in binary, so
        // countdowns land on their limits without rounding: 1 s is 8 frames and 0.5 s is 4.
        melee->_autoAttackDelay = 1.0f;
        melee->_time = 0.5f;
        group_->IdData = std::make_shared<shared::protocol::IdIntData>(10);
        group_->LocalData = std::make_shared<shared::protocol::LocalData>(
            shared::protocol::Provider<bool()>([] { return true; }));
        group_->ShootData = std::make_shared<shared::protocol::ShootData>();
        group_->ItemEquipmentData = std::make_shared<testing::WeaponEquipment>();
        group_->TransformData = std::make_shared<TransformData>();
        // The callback holds its own shared pointer to the machine, so the state data can hand it
        // out without reaching back into the fixture.
        stateData_->SetDataMachine([m = machine_] { return std::shared_ptr<rt::Object>(m); });
        // The machine needs a current state before a test starts; the strike test checks that an
        // input without a target leaves it in this one.
        machine_->ChangeState<IdleState>();
        // An automatic strike shows up as the same input signal on the bus, so counting these
        // signals counts the strikes that the countdown triggers. Tests that call the input
        // handler directly look at the machine instead.
        links_ += bus_->SubscribeScoped<matchnet::protocol::MeleeAttackInputSignal>(
            [this](const std::shared_ptr<matchnet::protocol::MeleeAttackInputSignal>&) { ++strikes_; }, this);
        enemy_ = engine::GameObject::Create("Enemy");
    }

    // Fills set 1 with gun 100 and, if asked, knife 101, then puts the gun in hand. The set is
    // selected before the controller is constructed, because the tests expect it to know its melee
    // item without any further call.
    std::shared_ptr<MeleeController> Make(bool withKnife = true) {
        auto set = testing::MakeSet(1);
        auto& list = group_->ItemEquipmentData->ListFor(set);
        auto gun = MakeGun(100);
        // A reference into the gun's own record, so the assignment below replaces the ammunition
        // the gun really uses. Five of five rounds keeps the clip from being empty, which would
        // make a strike end in a reload.
        auto& ammo = ActiveWeapon::GunRecordOf(gun.get())->GamePlayData->Ammunition;
        ammo = std::make_shared<shared::protocol::Ammunition>();
        ammo->ClipSize = ammo->InClip = 5;
        list.push_back(
            std::make_shared<matchnet::protocol::WeaponConstructData>(gun, matchnet::protocol::ItemList{}));
        if (withKnife)
            list.push_back(std::make_shared<matchnet::protocol::WeaponConstructData>(
                MakeKnife(101), matchnet::protocol::ItemList{}));
        group_->SelectedEquipmentData = std::make_shared<matchnet::protocol::SelectedEquipmentData>(set);
        group_->ItemEquipmentData->SetActiveItem(list.front());
        return std::make_shared<MeleeController>(group_, logger_, bus_, *settings_, gameSettings_,
                                                 stateData_);
    }
    // Each call wraps the same enemy in a new target object, so calling it twice reports a second
    // change and not merely the same pointer again.
    void TargetChanged(MeleeController& c) {
        auto target = std::make_shared<MeleeTarget>();
        target->Go = enemy_;
        c.OnMeleeTargetChanged(std::make_shared<MeleeTargetChangedSignal>(target, group_->IdData));
    }
    // The clock moves before the controller updates, so each update sees the time of its own
    // frame.
    void Frames(MeleeController& c, int count, double delta = 0.125) {
        for (int i = 0; i < count; ++i) {
            step().Step(delta);
            c.UpdateController();
        }
    }

    std::shared_ptr<core::SettingsGameService> settings_ = std::make_shared<core::SettingsGameService>();
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<testing::RecordingLogger> logger_ = std::make_shared<testing::RecordingLogger>();
    std::shared_ptr<core::FGSettingsService> gameSettings_ = core::FGSettingsService::Defaults();
    std::shared_ptr<MeleeDataGroup> group_ = std::make_shared<MeleeDataGroup>();
    std::shared_ptr<shared::protocol::StateData> stateData_ = std::make_shared<shared::protocol::StateData>();
    std::shared_ptr<ActionStateMachine> machine_ = std::make_shared<ActionStateMachine>();
    engine::GameObject* enemy_ = nullptr;
    int strikes_ = 0;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(MeleeControllerTest, FindsTheMeleeItemOfTheSelectedSet) {
    auto c = Make();
    ASSERT_NE(c->ActiveMelee(), nullptr);
    // The gun with id 100 is the item in hand, so 101 shows that the melee item is searched for in
    // the selected set and not taken from the active weapon.
    EXPECT_EQ(c->ActiveMelee()->Weapon->GetData<shared::protocol::IdIntData>()->Id, 101);
    ASSERT_NE(c->MeleeDefinitions(), nullptr);
    EXPECT_TRUE(logger_->Errors.empty());
}

TEST_F(MeleeControllerTest, WithoutAMeleeItemItSaysSoAndKeepsWhatItHad) {
    auto c = Make(false);
    EXPECT_EQ(c->ActiveMelee(), nullptr);
    // Comparing the whole list also checks that the message is logged exactly once.
    EXPECT_EQ(logger_->Errors, std::vector<std::string>{"Can't find melee item in selected equipment"});
}

TEST_F(MeleeControllerTest, WithAutoMeleeOffATargetNeverStrikes) {
    gameSettings_->SetValue("AutoMeleeAttackEnabled", false);
    auto c = Make();
    TargetChanged(*c);
    EXPECT_FALSE(c->IsArmed());
    // 20 frames of 0.125 s make 2.5 s, well past the 1 s delay, so a countdown that had started
    // would have struck by now.
    Frames(*c, 20);
    EXPECT_EQ(strikes_, 0);
}

TEST_F(MeleeControllerTest, ASecondTargetKeepsTheFirstCountdown) {
    auto c = Make();
    TargetChanged(*c);
    ASSERT_TRUE(c->IsArmed());
    Frames(*c, 4);  // 0.5 s of the 1 s delay
    // If this restarted the countdown, eight more frames would be needed. Four are left instead:
    // after three more the total is 0.875 s and nothing has happened, and the fourth reaches 1 s
    // and strikes.
    TargetChanged(*c);
    EXPECT_FLOAT_EQ(c->TempTime(), 0.5f);
    Frames(*c, 3);
    EXPECT_EQ(strikes_, 0);
    Frames(*c, 1);
    EXPECT_EQ(strikes_, 1);
    EXPECT_FALSE(c->IsArmed());
    EXPECT_FLOAT_EQ(c->TempTime(), 1.0f);
}

TEST_F(MeleeControllerTest, MeleeInputStrikesOnceAndIsIgnoredDuringTheStrike) {
    auto c = Make();
    c->OnMeleeAttackInput(nullptr);  // no target yet
    EXPECT_TRUE(machine_->IsCurrentState<IdleState>());
    // With the automatic attack off no countdown can start, so the strike below comes from the
    // input alone. The target is still remembered, or that input would be ignored like the first
    // one.
    gameSettings_->SetValue("AutoMeleeAttackEnabled", false);
    TargetChanged(*c);
    c->OnMeleeAttackInput(nullptr);
    ASSERT_TRUE(machine_->IsCurrentState<MeleeState>());
    // The state object itself is kept, since a check of the type alone could not tell a strike
    // that goes on from a new one started by the second input.
    const auto strike = machine_->CurrentState();
    c->OnMeleeAttackInput(nullptr);
    EXPECT_EQ(machine_->CurrentState(), strike);
    // The strike ends back in idle.
    for (int i = 0; i < 6; ++i) {
        // Only the machine is updated here, not the controller. Six frames make 0.75 s, which
        // outlasts the 0.5 s set in the fixture.
        step().Step(0.125);
        machine_->ExecuteStateUpdate();
    }
    EXPECT_TRUE(machine_->IsCurrentState<IdleState>());

    // With the clip empty the strike ends in a forced reload instead.
    int reloads = 0;
    links_ += bus_->SubscribeScoped<matchnet::protocol::ReloadWeaponRequestSignal>(
        [&](const std::shared_ptr<matchnet::protocol::ReloadWeaponRequestSignal>& s) {
            // One counter checks two things: a forced request adds 1 and an unforced one adds 100,
            // so a total from 1 to 99 means that requests came and all were forced.
            reloads += s->Force ? 1 : 100;
        },
        this);
    testing::AmmoOf(group_->ItemEquipmentData->ActiveItem()->Weapon).InClip = 0;
    c->OnMeleeAttackInput(nullptr);
    for (int i = 0; i < 6; ++i) {
        step().Step(0.125);
        machine_->ExecuteStateUpdate();
    }
    // A lower bound is used because the loop keeps updating the machine after the strike is over,
    // and repeated requests are accepted.
    EXPECT_GE(reloads, 1);
    EXPECT_LT(reloads, 100);
}

// A sliding unit on the project's layers: the root faces +z, its controller reports the set speed.
class TackleStateTest : public core::testing::CoreEngineTest {
protected:
    TackleStateTest() {
        // Layers are looked up by name when an obstacle is made, so the project's names have to be
        // registered first.
        core::gameplay::LayerUtils::ApplyProjectLayers(engine().layers());
        auto* root = engine::GameObject::Create("Unit");
        controller_ = root->AddComponent<engine::CharacterController>();
        // With the 0.0625 s frames used here, 2 s is 32 frames. The speeds in the tests are chosen
        // around the other limits: going from 6 to 3 exceeds the 0.5 threshold while staying above
        // the 1.5 minimum, and 1 falls below it.
        movement_->TackleTime = 2.0f;
        movement_->TackleRaycastOffset = {0, 0.1f, 0};
        movement_->TackleRaycastDist = 2.0f;
        movement_->SpeedDeltaThreshold = 0.5f;
        movement_->MinSpeed = 1.5f;
        links_ += bus_->SubscribeScoped<ChangeFovSignal>(
            [this](const ChangeFovSignal& s) { fovs_.push_back(s); }, this);
        // The two callbacks tell the endings apart: the first counts slides that ran out their
        // time, the second those stopped by an obstacle or by low speed.
        state_ = std::make_shared<TackleState>(
            bus_, std::make_shared<shared::protocol::IdIntData>(10),
            std::make_shared<shared::protocol::CurrentClientData>(true), movement_, camera_,
            std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(root)),
            std::make_shared<shared::protocol::ShootData>(), MakeCharacterControllerData(controller_),
            [this] { ++completed_; }, [this] { ++obstacles_; });
    }

    // The layer decides what the slide's ray can meet, so an obstacle is put on "Base" explicitly.
    // Pitch tilts the box about the x axis, which turns a flat slab into a ramp along the slide.
    void Block(const engine::Vector3& position, const engine::Vector3& size, float pitch) {
        auto* go = engine::GameObject::Create("Obstacle");
        go->set_layer(engine::LayerMask::NameToLayer("Base"));
        go->transform()->set_position(position);
        go->transform()->set_rotation(engine::Quaternion::Euler(pitch, 0, 0));
        go->AddComponent<engine::BoxCollider>()->set_size(size);
    }
    // One frame at `speed`: the step, then the state's update (its ray answers in the next batch).
    void Slide(float speed) {
        controller_->set_velocity({0, -1, speed});
        step().Step(0.0625);
        state_->Execute();
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<MovementSettings> movement_ = std::make_shared<MovementSettings>();
    std::shared_ptr<FpsCameraSettings> camera_ = std::make_shared<FpsCameraSettings>();
    engine::CharacterController* controller_ = nullptr;
    std::shared_ptr<TackleState> state_;
    std::vector<ChangeFovSignal> fovs_;
    int completed_ = 0;
    int obstacles_ = 0;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(TackleStateTest, AWallWithASpeedDropStopsTheSlide) {
    // The wall is 0.2 thick and centred at z = 1, so its near face is at 0.9, inside the ray's
    // reach of 2.
    Block({0, 0, 1}, {10, 10, 0.2f}, 0);
    controller_->set_velocity({0, 0, 6});
    state_->OnEnter();
    Slide(6);
    Slide(6);  // the wall is known, the speed holds
    EXPECT_TRUE(state_->HasHit());
    EXPECT_EQ(obstacles_, 0);
    // The drop of 3 exceeds the threshold of 0.5 while a wall is known. Speed 3 is still above the
    // minimum, so the wall is what ends the slide here.
    Slide(3);
    EXPECT_EQ(obstacles_, 1);
    EXPECT_TRUE(state_->IsCompleted());
    ASSERT_FALSE(fovs_.empty());
    // The last field-of-view signal returns to the normal view, using the change time meant for
    // obstacles.
    EXPECT_EQ(fovs_.back().LevelCameraFov, camera_->ViewFov);
    EXPECT_FLOAT_EQ(fovs_.back().ChangeTime, camera_->ObstacleFovChange);
    // Speed 1 is below the minimum and would end a running slide, so the unchanged count shows
    // that a completed state ignores further updates.
    Slide(1);  // completed: nothing more
    EXPECT_EQ(obstacles_, 1);
    EXPECT_EQ(completed_, 0);
}

TEST_F(TackleStateTest, ASlopeWithinTheLimitDoesNotStopIt) {
    Block({0, -0.5f, 1}, {10, 1, 4}, -30);
    controller_->set_velocity({0, 0, 6});
    state_->OnEnter();
    Slide(6);
    Slide(6);
    // The same drop from 6 to 3 that ends the slide at a wall has no effect here, because the
    // tilted surface is not counted as a hit.
    Slide(3);
    EXPECT_FALSE(state_->HasHit());
    EXPECT_EQ(obstacles_, 0);
    // Too slow ends it as an obstacle does.
    Slide(1);
    EXPECT_EQ(obstacles_, 1);
}

TEST_F(TackleStateTest, TheSlideEndsAfterItsTime) {
    controller_->set_velocity({0, 0, 6});
    state_->OnEnter();
    // 31 frames of 0.0625 s make 1.9375 s, just short of the limit; the next one reaches 2 s. The
    // speed is constant and the path empty, so nothing else can end the slide.
    for (int i = 0; i < 31; ++i) Slide(6);
    EXPECT_EQ(completed_, 0);
    Slide(6);
    EXPECT_EQ(completed_, 1);
    EXPECT_EQ(obstacles_, 0);
}

}  // namespace
}  // namespace fox::battle::weapons
