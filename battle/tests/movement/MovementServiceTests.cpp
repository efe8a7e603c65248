/*
 * Runs the movement service over a simulated scene and checks what its controllers leave in the
 * units' records, character controllers and scene nodes. A test builds a MoveUnit, hands it over
 * with Create, writes stick input or state flags straight into the unit's records, advances frames
 * through step() and reads the result. Create has to precede the frames, since it is what gives
 * the unit its controllers. The tests that read speeds from the service call Settle first, because
 * a unit starts a little above the floor. The last test drives a MovementProcessor directly on a
 * rigid body instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/navigation/NodeRecords.h"
#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "battle/common/signals/EndGameSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/movement/animator/UnitMovementAnimatorController.h"
#include "battle/movement/controllers/FpsCrouchController.h"
#include "battle/movement/controllers/GroundController.h"
#include "battle/movement/controllers/MovementBuffController.h"
#include "battle/movement/controllers/MovementController.h"
#include "battle/movement/providers/MovementProcessor.h"
#include "battle/tests/movement/MovementTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"

namespace fox::battle::movement::testing {
namespace {

class MovementTest : public MovementServiceTest {
protected:
    // The node graph is static state of PathFidingAlgorithms, not of the fixture: without this
    // reset a graph set by one test would still be there for the next.
    ~MovementTest() override { Nodes::PathFidingAlgorithms::Reset(); }

    MovementController& Movement(std::int32_t id) { return Controller<MovementController>(id); }
    template <class T>
    T& Controller(std::int32_t id) {
        for (const auto& c : *service_->ControllersProcessor->ControllersOf(id))
            if (auto* typed = dynamic_cast<T*>(c.get())) return *typed;
        throw std::logic_error("no controller");
    }
    // Frames until the unit stands on the floor.
    void Settle() { step().StepFrames(30, kFrame); }
    // Sends a damage signal with a single entry, for the given id. It goes to the bus and not to a
    // unit, so a test can also name an id that has no unit here.
    void Hit(std::int32_t id) {
        auto signal = std::make_shared<matchnet::protocol::ApplyDamageSignal>();
        signal->DamageDatas = std::vector<std::shared_ptr<matchnet::protocol::DamageData>>{
            std::make_shared<matchnet::protocol::DamageData>(
                std::make_shared<shared::protocol::IdIntData>(id), 10.0f, 0.0f, 0.0f, 0.0f)};
        bus_->FireSignal(signal);
    }
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

// The names are compared as one list, so a controller that is added, dropped or moved fails the
// test. Input and buffs stand ahead of the movement.
TEST_F(MovementTest, EveryUnitGetsTheSixControllersInTickOrder) {
    MoveUnit unit(10, true, true, shared::protocol::DriverType::User);
    Create(unit.unit);
    const auto* controllers = service_->ControllersProcessor->ControllersOf(10);
    ASSERT_NE(controllers, nullptr);
    std::vector<std::string> names;
    for (const auto& c : *controllers) names.push_back(c->GetType().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"MovementInputController", "MovementBuffController",
                                               "MovementController", "UnitMovementAnimatorController",
                                               "GroundController", "FpsCrouchController"}));
    // CanRun is a callable held in the record. Without parentheses this asks only whether the
    // service has put one there, not what it answers.
    ASSERT_TRUE(unit.move->CanRun);
}

TEST_F(MovementTest, TheRunSectorAndWalkLimitDecideWhetherAUnitMayRun) {
    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot);
    Create(unit.unit);
    const shared::protocol::Vector right = MovementContextService::RightBorderVector;
    const shared::protocol::Vector left = MovementContextService::LeftBorderVector;
    EXPECT_NEAR(right.x, std::sin(15 * 3.14159265f / 180), 1e-6f);
    struct Case {
        shared::protocol::Vector input;
        bool forceRun;
        bool canRun;
    };
    // The sector includes its right border and excludes its left one, so the two border vectors
    // give different answers. A zero stick does not run even when forced.
    const Case cases[] = {
        {{0, 1}, false, true},     {{1, 0}, false, false},      {{0, -1}, false, false},
        {{-1, 0}, false, false},   {right, false, true},        {left, false, false},
        {{0, 0.81f}, false, true}, {{0, 0.8f}, false, false},   {{0, 0.5f}, true, true},
        {{0, 0}, true, false},     {{0.5f, 0.1f}, true, false},
    };
    for (const Case& c : cases) {
        // The forced run stays in force until the next signal, so each row sends its own value,
        // false included, to replace the one of the row before.
        bus_->FireSignal(std::make_shared<ChangeRunSignal>(c.forceRun, 10));
        unit.move->Vector = c.input;
        EXPECT_EQ(unit.move->CanRun(), c.canRun) << c.input.x << "," << c.input.y << " force " << c.forceRun;
    }
    // Another unit's run button changes nothing here.
    bus_->FireSignal(std::make_shared<ChangeRunSignal>(true, 20));
    // The table's last row left the forced run of unit 10 on, so a stick at 0.5, under the 0.8
    // limit, still runs.
    unit.move->Vector = {0, 0.5f};
    EXPECT_TRUE(unit.move->CanRun());
    // Each veto is tried alone on a full forward stick, and both win over the forced run that is
    // still on. RunAllowed is put back before the unit is marked dead, so the last refusal can
    // come from death only.
    unit.bot->RunAllowed = false;
    unit.move->Vector = {0, 1};
    EXPECT_FALSE(unit.move->CanRun());
    unit.bot->RunAllowed = true;
    unit.death->IsDead = true;
    EXPECT_FALSE(unit.move->CanRun());
}

// The signal is sent from inside CanRun when the answer differs from the one before. The player's
// first true already counts as a change, the repeated calls send nothing, and the bot's true sends
// nothing at all, which leaves exactly true, false.
TEST_F(MovementTest, TheJoystickIndicatorChangesForTheLocalPlayerOnlyAndOnChangeOnly) {
    MoveUnit player(10, true, true, shared::protocol::DriverType::User);
    MoveUnit bot(20, true, false, shared::protocol::DriverType::Bot);
    Create(player.unit);
    Create(bot.unit);
    std::vector<bool> seen;
    links_ += bus_->SubscribeScoped<ChangeJoyStickColorSignal>(
        [&](const ChangeJoyStickColorSignal& s) { seen.push_back(s.CanRun); }, this);
    bot.move->Vector = {0, 1};
    EXPECT_TRUE(bot.move->CanRun());
    player.move->Vector = {0, 1};
    EXPECT_TRUE(player.move->CanRun());
    EXPECT_TRUE(player.move->CanRun());
    player.move->Vector = {1, 0};
    EXPECT_FALSE(player.move->CanRun());
    EXPECT_FALSE(player.move->CanRun());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // The handler writes to the local vector by reference, while links_ is a member that outlives
    // the test body. The link therefore has to end before the vector does.
    links_.Reset();
}

// The stay limit is inclusive: 0.2 walks and 0.199 stands. Past it the length of the stick no
// longer counts, so 0.3 gives the full 0.5 and not 0.15.
TEST_F(MovementTest, TheGaitSetsTheSpeedAndTheStickOnlyPassesTheStayLimit) {
    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot);
    Create(unit.unit);
    Settle();
    struct Case {
        shared::protocol::Vector input;
        float speed;
    };
    // Default walk speed 0.5; the stay limit is 0.2.
    const Case cases[] = {{{0.2f, 0}, 0.5f}, {{0.199f, 0}, 0.0f}, {{0.3f, 0}, 0.5f}, {{1, 0}, 0.5f}};
    for (const Case& c : cases) {
        unit.move->Vector = c.input;
        // Each case starts from rest, so the speed read after one frame is its own and not a
        // remainder of the case before.
        unit.cc->set_velocity({0, 0, 0});
        step().Step(kFrame);
        EXPECT_NEAR(unit.cc->velocity().magnitude(), c.speed, 1e-3f) << c.input.x;
    }
    unit.move->Vector = {1, 0};
    // The speed follows the IsRunning flag as written, even with the stick pointing sideways,
    // where CanRun would refuse. Running gives 1.0 here, and aiming further down gives 0.1.
    unit.move->IsRunning = true;
    step().Step(kFrame);
    EXPECT_NEAR(unit.cc->velocity().x, 1.0f, 1e-3f);
    unit.move->IsRunning = false;
    unit.shoot->IsAiming = true;
    step().Step(kFrame);
    EXPECT_NEAR(unit.cc->velocity().x, 0.1f, 1e-3f);
    // The unit's own yaw turns its input.
    unit.shoot->IsAiming = false;
    unit.root->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    unit.move->Vector = {0, 1};
    step().Step(kFrame);
    // At a yaw of 90 degrees the unit's forward is world +x, so the forward stick gives the walk
    // speed in x and nothing in z.
    EXPECT_NEAR(unit.cc->velocity().x, 0.5f, 1e-3f);
    EXPECT_NEAR(unit.cc->velocity().z, 0.0f, 1e-3f);
}

TEST_F(MovementTest, TheWornEquipmentAndTheWeaponScaleTheWalkAndRunSpeeds) {
    // The character walks at 1.2 and runs at 1.4 of the base speeds; the vest halves the walk and adds
    // 0.1 to the run. A second set wears the character alone.
    using matchnet::test::Cv;
    // Makes an item with a single definition, named after the item with _1, that carries both
    // speed values. In Cv the first argument is the base, the second a factor and the third an
    // addition, as the speeds expected below bear out.
    const auto wear = [](std::int32_t id, const std::string& name, const std::string& group,
                         std::shared_ptr<shared::ComplexValue> walk,
                         std::shared_ptr<shared::ComplexValue> run) {
        auto def = matchnet::test::Def<shared::ItemEquipmentDef>(name + "_1");
        def->WalkSpeed = std::move(walk);
        def->RunSpeed = std::move(run);
        matchnet::test::ItemBuilder builder{id, name, group};
        builder.defs = {def};
        return builder.Build();
    };
    // Makes a set: an item whose EquipmentData lists the worn items by entry. Set 11 alone is
    // marked as the default.
    const auto set = [](std::int32_t id, rt::List<std::shared_ptr<shared::protocol::ItemEquip>> entries) {
        return std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id),
            std::make_shared<shared::protocol::EquipmentData>(id, std::move(entries)),
            std::make_shared<shared::protocol::DefaultSelectedData>(id == 11)});
    };
    auto character = wear(1, "CHAR", "Equipment/Char", Cv(1.2f), Cv(1.4f));
    auto vest = wear(2, "VEST", "Equipment/Body/Vest", Cv(0, 0.5f), Cv(0, 0, 0.1f));
    auto both = set(11, {matchnet::test::Entry(1), matchnet::test::Entry(2)});
    auto alone = set(12, {matchnet::test::Entry(1)});
    auto inventory = std::make_shared<shared::protocol::Inventory>(
        matchnet::protocol::ItemList{character, vest, both, alone});
    // The worn set is chosen through this record, which refers to the set's data group. The test
    // keeps the pointer so that it can switch to the other set later.
    auto selected = std::make_shared<matchnet::protocol::SelectedEquipmentData>(
        both->GetDataGroup<matchnet::protocol::EquipmentItemDataGroup>());

    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot);
    // A unit's records are the ones it was made with: the worn sets come with the others.
    shared::protocol::CompositeData::DataList records = *unit.unit->Datas;
    records.push_back(std::make_shared<shared::protocol::InventorySharedData>(inventory));
    records.push_back(selected);
    unit.unit = std::make_shared<shared::protocol::UnitData>(std::move(records));
    Create(unit.unit);
    Settle();
    // Measures one gait from rest over one frame, so the calls do not influence each other.
    const auto speed = [&](bool running) {
        unit.move->IsRunning = running;
        unit.move->Vector = {1, 0};
        unit.cc->set_velocity({0, 0, 0});
        step().Step(kFrame);
        return unit.cc->velocity().magnitude();
    };
    // Walking is 0.5 times 1.2 from the character, halved by the vest: 0.3. Running is 1.0 times
    // 1.4 plus 0.1: 1.5.
    EXPECT_NEAR(speed(false), 0.5f * 0.6f, 1e-3f);
    EXPECT_NEAR(speed(true), 1.0f * 1.5f, 1e-3f);

    // Another set put on: its speeds from then on.
    selected->SetEquipmentItemDataGroup(alone->GetDataGroup<matchnet::protocol::EquipmentItemDataGroup>());
    // The record is changed first and the signal for unit 10 follows, so whoever handles it finds
    // the new set. With the vest gone the walk is 0.5 times 1.2 = 0.6 and the run is 1.4.
    bus_->FireSignal(weapons::EquipmentSelectedSignal{std::make_shared<shared::protocol::IdIntData>(10)});
    EXPECT_NEAR(speed(false), 0.5f * 1.2f, 1e-3f);
    EXPECT_NEAR(speed(true), 1.0f * 1.4f, 1e-3f);
}

// The damage factor multiplies the speed, so 0 holds the unit still even with the stick fully
// forward. A unit made as local gets the factor 1 in its first frame instead.
TEST_F(MovementTest, AUnitWithoutItsDamageFactorWrittenDoesNotWalk) {
    // A remote unit: nothing here writes its damage factor, which starts at 0.
    MoveUnit unit(10, false, false, shared::protocol::DriverType::User);
    Create(unit.unit);
    Settle();
    unit.move->Vector = {0, 1};
    step().StepFrames(10, kFrame);
    EXPECT_EQ(unit.move->DamageSpeedMod, 0.0f);
    EXPECT_NEAR(unit.cc->velocity().z, 0.0f, 1e-6f);
}

TEST_F(MovementTest, WithoutInputAGroundedUnitSlowsByStopSmoothPerSixtiethOfASecond) {
    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot);
    Create(unit.unit);
    Settle();
    unit.move->BoostSpeedMod = 3;  // 1.5 m/s
    unit.move->Vector = {1, 0};
    step().Step(kFrame);
    ASSERT_NEAR(unit.cc->velocity().x, 1.5f, 1e-3f);
    unit.move->Vector = {0, 0};
    // At 120 frames a second each frame takes off half of the 1.228 of a sixtieth.
    step().Step(1.0 / 120.0);
    EXPECT_NEAR(unit.cc->velocity().x, 1.5f - 0.614f, 2e-3f);
    step().Step(1.0 / 120.0);
    EXPECT_NEAR(unit.cc->velocity().x, 1.5f - 1.228f, 2e-3f);
    // The speed went from 1.5 to 0.886 and then to 0.272. This frame would take off another 0.614,
    // more than is left: the unit ends at exactly zero instead of turning backwards, and stays
    // there.
    step().Step(1.0 / 120.0);
    EXPECT_EQ(unit.cc->velocity(), engine::Vector3::zero);
    step().StepFrames(5, kFrame);
    EXPECT_EQ(unit.cc->velocity(), engine::Vector3::zero);
}

// A tackle takes its direction and speed from the motion at its start. Begun from standing there
// is nothing to take, so all 30 frames stay at zero.
TEST_F(MovementTest, ATackleKeepsItsStartingDirectionAndFromStandingHasNoSpeed) {
    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot);
    Create(unit.unit);
    Settle();
    unit.move->IsTackling = true;
    for (int i = 0; i < 30; ++i) {
        step().Step(kFrame);
        EXPECT_NEAR(unit.cc->velocity().magnitude(), 0.0f, 1e-5f) << i;
    }
    unit.move->IsTackling = false;
    unit.move->BoostSpeedMod = 4;  // 2 m/s
    unit.move->Vector = {1, 0};
    // Three frames of motion along x give the next tackle a direction and the 2 m/s to keep.
    step().StepFrames(3, kFrame);
    unit.move->IsTackling = true;
    unit.move->Vector = {0, 1};  // ignored while tackling
    step().StepFrames(45, kFrame);
    // After 45 frames, 0.75 s, the tackle curve still holds the speed below 2. A z part would mean
    // that the new stick had been followed.
    const engine::Vector3 v = unit.cc->velocity();
    EXPECT_GT(v.x, 0.5f);
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);
    // The speed follows the tackle curve up to the cached speed at the tackle's end.
    EXPECT_LT(v.x, 2.0f);
    // 65 frames in all, about 1.08 s: the unit is back at 2 m/s, still along x although the stick
    // has pointed to z the whole time.
    step().StepFrames(20, kFrame);
    EXPECT_NEAR(unit.cc->velocity().x, 2.0f, 1e-2f);
}

TEST_F(MovementTest, TheDamagePenaltyRunsFromTheLastHitAndDeathClearsIt) {
    auto buff = settings_->GetSettings<MovementBuffSettings>();
    // A flat curve makes the penalty one constant factor, 0.5, for as long as it lasts, so the
    // test can time it without following a shape.
    buff->DamageBuffCurve = engine::AnimationCurve{engine::Keyframe(0, 1), engine::Keyframe(1, 1)};
    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot);
    Create(unit.unit);
    step().Step(kFrame);
    EXPECT_EQ(unit.move->DamageSpeedMod, 1.0f);
    EXPECT_EQ(unit.move->CrouchSpeedMod, 1.0f);
    Hit(10);
    Hit(20);
    step().StepFrames(30, kFrame);  // 0.5 s
    // This hit comes 0.5 s into the penalty and starts its time again. Counted from the first hit,
    // the penalty would run out some 0.3 s into the loop below and fail it there.
    Hit(10);
    const float second = engine::Time::time();
    while (engine::Time::time() < second + 0.78f) {
        step().Step(kFrame);
        ASSERT_FLOAT_EQ(unit.move->DamageSpeedMod, 0.5f) << engine::Time::time() - second;
    }
    // The loop ends between 0.78 and 0.8 s after the hit. Three more frames, 0.05 s, must see the
    // penalty gone, which puts its end at about 0.8 s.
    step().StepFrames(3, kFrame);
    EXPECT_EQ(unit.move->DamageSpeedMod, 1.0f);

    Hit(10);
    step().Step(kFrame);
    EXPECT_FLOAT_EQ(unit.move->DamageSpeedMod, 0.5f);
    // The test leaves the death record at alive and sends only the signal: it drops a penalty that
    // had nearly all of its time still to run.
    bus_->FireSignal(DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(10), nullptr, nullptr});
    step().Step(kFrame);
    EXPECT_EQ(unit.move->DamageSpeedMod, 1.0f);
    unit.move->IsCrouching = true;
    // The settings object is shared with the running controller, so a value changed here counts
    // from the next frame.
    buff->CrouchBufffValue = 0.6f;
    step().Step(kFrame);
    EXPECT_FLOAT_EQ(unit.move->CrouchSpeedMod, 0.6f);
}

TEST_F(MovementTest, TheGroundFlagChangesOnlyAtCheckTimesFromASphereOnTheGroundLayers) {
    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot, {0, 0.1f, 0});
    unit.cc->set_enabled(false);  // stays where it is put
    Create(unit.unit);
    EXPECT_FALSE(unit.ground->IsGrounded);
    // The floor is only 0.1 below, within reach of the probe, yet the flag stays false because no
    // check is due by 0.18 s. By 0.24 s one has been made, so the runs of 12 steps further down
    // are long enough to hold a check.
    step().StepFrames(9, 0.02);  // 0.18 s of fixed steps
    EXPECT_FALSE(unit.ground->IsGrounded);
    step().StepFrames(3, 0.02);
    EXPECT_TRUE(unit.ground->IsGrounded);
    // 0.3 above the floor is beyond the 0.25 probe: false at the next check, not before.
    unit.root->transform()->set_position({0, 0.3f, 0});
    step().Step(0.02);
    EXPECT_TRUE(unit.ground->IsGrounded);
    step().StepFrames(12, 0.02);
    EXPECT_FALSE(unit.ground->IsGrounded);
    // A floor on another layer is no ground.
    auto* other = engine::GameObject::Create("Prop");
    // The box reaches from 0.2 to 0.6, around the unit at 0.3, so a probe that took every layer
    // would meet it. Unlike the fixture's floor it is given no layer.
    other->transform()->set_position({0, 0.4f, 0});
    other->AddComponent<engine::BoxCollider>()->set_size({2, 0.4f, 2});
    step().StepFrames(12, 0.02);
    EXPECT_FALSE(unit.ground->IsGrounded);
}

TEST_F(MovementTest, AUnitClimbsAThirtyDegreeRampAndStopsAtAWall) {
    const float rad = 30 * 3.14159265f / 180;
    auto* ramp = engine::GameObject::Create("Ramp");
    ramp->set_layer(engine::LayerMask::NameToLayer("Base"));
    // Places the box so that the lower edge of its top face lies at y 0, z 2. Its centre is half a
    // length, 5, up the slope and half a thickness, 0.25, under the face: y is 2.5 - 0.217 = 2.283
    // and z is 2 + 4.330 + 0.125 = 6.455. The face then has the height (z - 2) * tan 30, against
    // which the climber is checked.
    ramp->transform()->SetPositionAndRotation(
        {0, 5 * std::sin(rad) - 0.25f * std::cos(rad), 2 + 5 * std::cos(rad) + 0.25f * std::sin(rad)},
        engine::Quaternion::Euler(-30, 0, 0));
    ramp->AddComponent<engine::BoxCollider>()->set_size({4, 0.5f, 10});
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->set_position({10, 1, 0});
    wall->AddComponent<engine::BoxCollider>()->set_size({1, 2, 3});

    MoveUnit climber(10, true, false, shared::protocol::DriverType::Bot);
    // Starts clear of the ramp, which is 4 wide around x 0, and 2.5 before the near face of the
    // wall.
    MoveUnit walker(20, true, false, shared::protocol::DriverType::Bot, {7, 0.05f, 0});
    Create(climber.unit);
    Create(walker.unit);
    Settle();
    climber.move->BoostSpeedMod = walker.move->BoostSpeedMod = 4;  // 2 m/s
    climber.move->Vector = {0, 1};
    walker.move->Vector = {1, 0};
    step().StepFrames(150, kFrame);
    const engine::Vector3 top = climber.root->transform()->position();
    EXPECT_GT(top.z, 4.0f);
    EXPECT_NEAR(top.y, (top.z - 2) * std::tan(rad), 0.15f);
    // The wall's near face is at 10 - 0.5 = 9.5 and the capsule's radius is 0.3, so the root stops
    // at 9.2. Without the wall, 2.5 s at 2 m/s would have taken it to about 12.
    EXPECT_NEAR(walker.root->transform()->position().x, 9.5f - 0.3f, 0.03f);
}

TEST_F(MovementTest, TheNearestNodeIsSoughtEveryPointOneFiveSecondsAndAtOnceAfterDeath) {
    Nodes::NodeData data;
    data.PosInfos = {{0, 0, 0}, {10, 0, 0}};
    Nodes::PathFidingAlgorithms::SetGraph(data);
    MoveUnit unit(10, true, false, shared::protocol::DriverType::Bot);
    // A value that no search gives: nodes count from 0 and -1 stands for none. The first search
    // therefore counts as a change and sends a signal.
    unit.navigation->ClosestNode = -5;
    unit.cc->set_enabled(false);
    Create(unit.unit);
    // Holds the times of node changes, not of searches, since a search that finds the same node
    // sends nothing. Two changes still cannot lie closer together than two searches.
    std::vector<float> times;
    links_ += bus_->SubscribeScoped<Nodes::NodeChangedSignal>(
        [&](const Nodes::NodeChangedSignal& s) {
            EXPECT_EQ(s.Data->Id, 10);
            times.push_back(engine::Time::time());
        },
        this);
    step().Step(kFrame);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(unit.navigation->ClosestNode, 0);
    // Walking between the nodes every frame: a new node is found at most every 0.15 s.
    for (int i = 0; i < 120; ++i) {
        // Every 7 frames, about 0.117 s, the unit jumps between x 9, nearer to node 1, and x 1,
        // nearer to node 0. A search in every frame would give changes 0.117 s apart and fail the
        // 0.15 s check below.
        unit.root->transform()->set_position({(i / 7) % 2 == 0 ? 9.0f : 1.0f, 0, 0});
        step().Step(kFrame);
    }
    ASSERT_GE(times.size(), 3u);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.15f - 1e-4f);

    // Dead: no search and no motion; the first frame alive searches at once.
    unit.death->IsDead = true;
    step().StepFrames(3, kFrame);
    const std::size_t before = times.size();
    unit.root->transform()->set_position({10, 0, 0});
    // 20 frames are 0.33 s, over two search intervals, so a living unit would have searched in
    // this time.
    step().StepFrames(20, kFrame);
    EXPECT_EQ(times.size(), before);
    const int node = unit.navigation->ClosestNode;
    // Puts the unit at the node it does not have on record, so that the first search alive must
    // find a change. At the recorded node no signal would come and the count could not show the
    // search.
    unit.root->transform()->set_position({node == 1 ? 0.0f : 10.0f, 0, 0});
    unit.death->IsDead = false;
    step().Step(kFrame);
    EXPECT_EQ(times.size(), before + 1);
    links_.Reset();
}

TEST_F(MovementTest, InputComesFromTheDriverAndTheMatchEndStopsItInTwoSteps) {
    MoveUnit player(10, true, true, shared::protocol::DriverType::User);
    MoveUnit bot(20, true, false, shared::protocol::DriverType::Bot);
    Create(player.unit);
    Create(bot.unit);
    shared::protocol::Vector stick{0, 1};
    // The stick is captured by reference, so changing the local variable later changes what the
    // joystick gives at the next poll.
    service_->Joystick = [&] { return stick; };
    // The joystick is taken when the unit is built: the first player had none.
    player.move->Vector = {0.5f, 0.5f};
    bot.move->Vector = {0.3f, 0.4f};
    step().Step(0.02);
    // Without a joystick the player's input source writes zero over the vector, while the bot's
    // vector stays as the test set it.
    EXPECT_EQ(player.move->Vector.x, 0.0f);
    EXPECT_EQ(bot.move->Vector.x, 0.3f);

    MoveUnit second(30, true, true, shared::protocol::DriverType::User);
    Create(second.unit);
    step().Step(0.02);
    EXPECT_EQ(second.move->Vector.y, 1.0f);
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    stick = {1, 0};
    // First step of the end: the stick now points to {1, 0} but is not polled, so the last vector
    // stays in the record.
    step().Step(0.02);
    EXPECT_EQ(second.move->Vector.y, 1.0f);  // no fixed step any more
    EXPECT_EQ(bot.move->Vector.x, 0.3f);
    bus_->FireSignal(RestoreTimeScaleSignal{});
    // Second step: the vectors are cleared while the signal is handled, as they are read with no
    // frame in between.
    EXPECT_EQ(second.move->Vector.y, 0.0f);
    // Every unit's user input source shuts down, so a bot's vector is zeroed too.
    EXPECT_EQ(bot.move->Vector.x, 0.0f);
    // And nothing ticks any more.
    second.move->Vector = {0, 1};
    step().StepFrames(5, 0.02);
    EXPECT_EQ(second.move->Vector.y, 1.0f);
}

// Both units are made local, so that flag alone does not make a unit the local player. What sets
// the two apart is the current-client flag and the driver type.
TEST_F(MovementTest, TheDeveloperSpeedGoesToTheLocalPlayerOnly) {
    MoveUnit bot(20, true, false, shared::protocol::DriverType::Bot);
    Create(bot.unit);
    bus_->FireSignal(SetSpeedDevSignal{3});
    EXPECT_EQ(bot.move->BoostSpeedMod, 1.0f);
    MoveUnit player(10, true, true, shared::protocol::DriverType::User);
    Create(player.unit);
    bus_->FireSignal(SetSpeedDevSignal{3});
    EXPECT_EQ(player.move->BoostSpeedMod, 3.0f);
    EXPECT_EQ(bot.move->BoostSpeedMod, 1.0f);
}

TEST_F(MovementTest, TheCrouchNodeGoesDownAndBackWithTheSameSmoothing) {
    MoveUnit unit(10, true, true, shared::protocol::DriverType::User);
    Create(unit.unit);
    auto height = [&] { return unit.crouch->transform()->localPosition().y; };
    unit.move->IsCrouching = true;
    // Keeps how far the node has dropped after each of the first 10 frames, to hold the way back
    // up against.
    std::vector<float> down;
    for (int i = 0; i < 10; ++i) {
        step().Step(kFrame);
        down.push_back(1.6f - height());
    }
    step().StepFrames(120, kFrame);
    EXPECT_NEAR(height(), -0.53f, 1e-3f);
    unit.move->IsCrouching = false;
    for (int i = 0; i < 10; ++i) {
        step().Step(kFrame);
        // After the same number of frames the node must be as far above the bottom as it was below
        // the top on the way down. The whole way is 1.6 + 0.53 = 2.13 in both directions.
        EXPECT_NEAR(height() - -0.53f, down[static_cast<std::size_t>(i)] / (1.6f + 0.53f) * (1.6f + 0.53f),
                    2e-3f)
            << i;
    }
    step().StepFrames(120, kFrame);
    EXPECT_NEAR(height(), 1.6f, 1e-3f);
    // A tackle has a low point of its own, -0.64, a little under the crouch's -0.53.
    unit.move->IsTackling = true;
    step().StepFrames(120, kFrame);
    EXPECT_NEAR(height(), -0.64f, 1e-3f);
}

// The processor is called by hand and no physics step runs, so the velocity read is just what
// UpdateController wrote.
TEST_F(MovementTest, TheBodyProcessorChangesVelocityTowardTheInputAndStopsOnTheGround) {
    auto* go = engine::GameObject::Create("Body");
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->set_useGravity(false);
    auto group = std::make_shared<UnitMovementDataGroup>();
    group->MoveData = std::make_shared<shared::protocol::MoveData>();
    // No buff controller runs here to write these factors, and the damage factor starts at 0, so
    // both are set by hand.
    group->MoveData->DamageSpeedMod = group->MoveData->CrouchSpeedMod = 1;
    group->GroundData = std::make_shared<shared::protocol::GroundData>();
    group->RigidBodyData = std::make_shared<RigidBodyData>(body);
    MovementProcessor processor(group, nullptr, settings_->GetSettings<MovementSettings>(), nullptr);
    // Airborne: gravity comes on and the velocity leans toward it.
    processor.UpdateController();
    EXPECT_TRUE(body->useGravity());
    EXPECT_NEAR(body->velocity().y, -2.0f, 1e-5f);
    group->GroundData->IsGrounded = true;
    group->MoveData->Vector = {0, 1};
    body->set_velocity({0, 0, 0});
    processor.UpdateController();
    EXPECT_NEAR(body->velocity().z, 0.5f, 1e-5f);
    EXPECT_EQ(body->velocity().y, 0.0f);
    group->MoveData->Vector = {0, 0};
    // Faster than one update can stop: 1.5 loses 1.0 and ends at 0.5, not at zero. Being grounded
    // also turns gravity off again.
    body->set_velocity({0, 0, 1.5f});
    processor.UpdateController();
    EXPECT_NEAR(body->velocity().z, 0.5f, 1e-5f);
    EXPECT_FALSE(body->useGravity());
}

}  // namespace
}  // namespace fox::battle::movement::testing
