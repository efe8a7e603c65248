/*
 * Runs the bot movement behaviours one step at a time and checks their results, the bot's move and
 * look input, and the blackboard entries they leave. The blackboard is the shared state: a test
 * writes a target, trajectory or focus point there, executes a behaviour, then reads what was set
 * or cleared. Planning goes through the static PathFidingAlgorithms, which the fixture fills with
 * a graph and a counting path finder and empties again at the end. Tests that need the bot further
 * along its way set its root transform between steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/bots/movement/MovementBehaviours.h"
#include "battle/common/containers/RandomUtils.h"
#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "battle/tests/bots/BotTestSupport.h"
#include "core/tests/CoreEngineTest.h"

namespace fox::battle::ai {
namespace {

using V = engine::Vector3;
using Nodes::PathFidingAlgorithms;

// A bot at the origin looking along +z, on a graph of two nodes: 0 at the origin, 1 at (0, 0, 10).
// The path finder walks straight to the goal unless the goal is beyond `reach`.
class BotMovementTest : public core::testing::CoreEngineTest {
protected:
    BotMovementTest() {
        RandomUtils::Seed(3);
        PathFidingAlgorithms::Reset();
        Nodes::NodeData graph;
        graph.PosInfos = {{0, 0, 0}, {0, 0, 10}};
        PathFidingAlgorithms::SetGraph(graph);
        // The finder sits in static state and captures this, so it reads the current `reach` at
        // each call and a test can change that after construction.
        PathFidingAlgorithms::SetPathFinder([this](const V& from, const V& to, engine::NavMeshPath& path) {
            // Counted before the range check, so a refused plan counts too. A test that expects 0
            // plans thus shows the finder was not even asked.
            ++plans;
            path.ClearCorners();
            // A refusal leaves the path with no corners and sets no status. For the goal at z =
            // 10, reach = 1 refuses (100 > 1) and reach = 100 accepts (100 <= 10000).
            if ((to - from).sqrMagnitude() > reach * reach) return;
            path.corners = {from, to};
            path.status = engine::NavMeshPathStatus::PathComplete;
        });
        data = testing::MakeBot(10);
        // The parent of the body is the transform that tests move to place the bot.
        root = testing::GiveBody(*data, V{0, 0, 0}, V{0, 0, 1})->parent();
        blackBoard.SetStruct(AIBlackboardValue::TARGET_NODE, TargetNode{1, NodeType::None});
    }
    ~BotMovementTest() override {
        PathFidingAlgorithms::Reset();
        // The static finder would otherwise keep a lambda whose captured fixture is gone, and a
        // later plan would write `plans` through a dangling pointer.
        PathFidingAlgorithms::SetPathFinder(nullptr);
    }

    float reach = 100;
    int plans = 0;
    std::shared_ptr<BotControlDataGroup> data;
    engine::Transform* root = nullptr;
    BlackBoard blackBoard;
};

// Input x is right and y is forward for a bot at the origin facing +z. Height must not shorten the
// input: target (5, 3, 0) gives x = 1, not 5 / sqrt(34) = 0.857, and (3, 0, 3) gives 3 / sqrt(18)
// = 0.7071 on both axes.
TEST(BotSteering, TheInputHasLengthOneAndTurnsTowardsTheTarget) {
    struct Case {
        V target;
        float x, y;
    } cases[] = {{{0, 0, 5}, 0, 1},
                 {{5, 3, 0}, 1, 0},
                 {{-5, 0, 0}, -1, 0},
                 {{0, -2, -5}, 0, -1},
                 {{3, 0, 3}, 0.7071f, 0.7071f}};
    for (const auto& c : cases) {
        auto data = testing::MakeBot(10);
        SteerTowards(*data, V{0, 0, 0}, V{0, 0, 1}, c.target);
        const auto& v = data->MoveData->Vector;
        EXPECT_NEAR(std::hypot(v.x, v.y), 1.0f, 1e-5f);
        EXPECT_NEAR(v.x, c.x, 1e-3f) << c.target.x << "," << c.target.z;
        EXPECT_NEAR(v.y, c.y, 1e-3f) << c.target.x << "," << c.target.z;
    }
}

TEST_F(BotMovementTest, WalksTheCornersToTheTargetNodeAndSucceedsThere) {
    MoveToPoint move(nullptr);
    // The first corner is where the bot stands: it is passed at once, then the bot heads on.
    EXPECT_EQ(move.Step(blackBoard, *data, 0.01f), BehaviorResult::Running);
    EXPECT_EQ(move.Step(blackBoard, *data, 0.01f), BehaviorResult::Running);
    EXPECT_NEAR(data->MoveData->Vector.y, 1.0f, 1e-4f);
    ASSERT_NE(blackBoard.GetClass<V>(AIBlackboardValue::NEXT_WAYPOINT), nullptr);
    // At the last corner: the way is done.
    root->set_position(V{0, 0, 10});
    // Puts the next re-plan far off, so the two steps of 0.01 s below finish the path already
    // planned instead of starting a new one.
    move._ResetTime = 10;
    EXPECT_EQ(move.Step(blackBoard, *data, 0.01f), BehaviorResult::Running);
    // The step that passes the last corner still answers Running. Only the next one, with no
    // corner left, answers Success and clears NEXT_WAYPOINT.
    EXPECT_EQ(move.Step(blackBoard, *data, 0.01f), BehaviorResult::Success);
    EXPECT_TRUE(blackBoard.IsEmpty(AIBlackboardValue::NEXT_WAYPOINT));
}

TEST_F(BotMovementTest, RePlansEveryNavTimeEvenForTheSameTarget) {
    MoveToPoint move(nullptr);
    move.Step(blackBoard, *data, 0.01f);
    ASSERT_EQ(plans, 1);
    EXPECT_GE(move._ResetTime, 0.1f);
    EXPECT_LE(move._ResetTime, 0.5f);
    // With a drawn time of 0.3 s, for example, this step reaches 0.299 s and keeps the old path;
    // the next reaches 0.309 s and plans again, though the target node is the same.
    move.Step(blackBoard, *data, move._ResetTime - 0.001f);
    EXPECT_EQ(plans, 1);
    move.Step(blackBoard, *data, 0.01f);
    EXPECT_EQ(plans, 2);
}

TEST_F(BotMovementTest, AnUnreachableTargetFailsEveryStepAndStandStillTakesOver) {
    reach = 1;
    auto move = std::make_shared<MoveToPoint>(nullptr);
    auto stand = std::make_shared<StandStill>(nullptr);
    // The selector goes on to its next child when one fails, so the order matters: walking is
    // tried first and standing still is the fallback.
    BehaviorSelectorGroup attack({move, stand});
    for (int i = 0; i < 3; ++i) {
        // Stepping by a whole second exceeds the longest re-plan time of 0.5 s, so the failure has
        // to hold across new plans and not just for the first.
        EXPECT_EQ(move->Step(blackBoard, *data, 1), BehaviorResult::Failure);
        EXPECT_EQ(attack.Execute(blackBoard, *data, nullptr), BehaviorResult::Success);
        EXPECT_EQ(stand->_MyResult, BehaviorResult::Success);
    }
    EXPECT_FALSE(data->MoveData->HasInput());
}

// The two behaviours divide the cases: a visible enemy stops the walk and lets the bot hold its
// position, while critical damage stops both, leaving the bot free for some other behaviour.
TEST_F(BotMovementTest, AnEnemyInSightOrCriticalDamageStopsTheWalkAndHoldsPosition) {
    MoveToPoint move(nullptr);
    HoldCurrentPosition hold(nullptr);
    EXPECT_EQ(hold.Execute(blackBoard, *data, nullptr), BehaviorResult::Failure);
    blackBoard.SetStruct<V>(AIBlackboardValue::TARGET_POS, V{0, 0, 5});
    EXPECT_EQ(move.Step(blackBoard, *data, 0.01f), BehaviorResult::Failure);
    EXPECT_EQ(hold.Execute(blackBoard, *data, nullptr), BehaviorResult::Running);
    blackBoard.SetStruct<bool>(AIBlackboardValue::CRITICAL_DAMAGE_RECEIVED, true);
    EXPECT_EQ(hold.Execute(blackBoard, *data, nullptr), BehaviorResult::Failure);
    // With the enemy gone, the damage flag alone must still stop the walk.
    blackBoard.Clear(AIBlackboardValue::TARGET_POS);
    EXPECT_EQ(move.Step(blackBoard, *data, 0.01f), BehaviorResult::Failure);
    // The walk is refused before any planning, so the path finder is not called.
    EXPECT_EQ(plans, 0);
}

// A path of three waypoints along +z; the middle one rests `rest` seconds.
class WaypointTest : public BotMovementTest {
protected:
    void MakePath(float rest) {
        auto* object = engine::GameObject::Create("Trajectory");
        trajectory = object->AddComponent<BotTrajectoryView>();
        for (int i = 0; i < 3; ++i) {
            // Waypoints are children of the trajectory object but are placed by world position, at
            // z = 0, 5 and 10.
            auto* point = engine::GameObject::Create("Waypoint", object->transform());
            point->transform()->set_position(V{0, 0, 5.0f * static_cast<float>(i)});
            auto* waypoint = point->AddComponent<WaypointView>();
            waypoint->RestTime = i == 1 ? rest : 0.0f;
            trajectory->WaypointView.emplace_back(waypoint);
        }
        // Each call replaces the trajectory entry, so a test may build several paths one after
        // another on the same blackboard.
        blackBoard.SetClass<engine::Ref<BotTrajectoryView>>(AIBlackboardValue::TRAJECTORY,
                                                            engine::Ref<BotTrajectoryView>(trajectory));
    }
    // Steps the path (moving the bot straight onto a waypoint it steers to) until the waypoint
    // index changes or the steps run out; the steps taken.
    int StepsAtWaypoint(RunToNextWaypoint& run, int index) {
        int steps = 0;
        // An entry that has been cleared compares unequal to any index, so the loop also ends when
        // the path is finished. The cap of 50 steps, 5 s in all, stops a bot that is stuck.
        while (blackBoard.GetStruct<int>(AIBlackboardValue::CUR_WAYPOINT) == index && steps < 50) {
            EXPECT_EQ(run.Execute(blackBoard, *data, nullptr), BehaviorResult::Running);
            ++steps;
            // Execute takes no time step, so a rest can only run out if the engine's time moves on
            // between calls.
            step().Step(0.1);
        }
        return steps;
    }

    BotTrajectoryView* trajectory = nullptr;
};

// Both rounds share one bot and blackboard. The second round begins with the bot left at z = 10,
// so the teleport has to bring it back for waypoint 0 to be passed in a single step.
TEST_F(WaypointTest, AWaypointWithoutRestIsPassedAndOneWithRestHoldsTheBot) {
    for (float rest : {0.0f, 1.0f}) {
        MakePath(rest);
        TeleportToFirstWaypoint teleport;
        RunToNextWaypoint run;
        run.Reset(blackBoard, *data);
        ASSERT_EQ(teleport.Execute(blackBoard, *data, nullptr), BehaviorResult::Success);
        EXPECT_EQ(blackBoard.GetStruct<int>(AIBlackboardValue::CUR_WAYPOINT), 0);
        EXPECT_EQ(StepsAtWaypoint(run, 0), 1);
        // On the way to the second waypoint the bot steers forward.
        EXPECT_EQ(run.Execute(blackBoard, *data, nullptr), BehaviorResult::Running);
        EXPECT_FLOAT_EQ(data->MoveData->Vector.y, 1.0f);
        root->set_position(V{0, 0, 5});
        // A rest of 1 s needs at least 10 steps of 0.1 s, while no rest lets the index move on in
        // the first step.
        const int steps = StepsAtWaypoint(run, 1);
        if (rest == 0.0f)
            EXPECT_EQ(steps, 1) << "passed through";
        else
            EXPECT_GE(steps, 10) << "rested about a second";
        root->set_position(V{0, 0, 10});
        StepsAtWaypoint(run, 2);
        // Passing the last waypoint clears the index instead of wrapping round to 0, and without
        // an index the next run fails.
        EXPECT_TRUE(blackBoard.IsEmpty(AIBlackboardValue::CUR_WAYPOINT));
        EXPECT_EQ(run.Execute(blackBoard, *data, nullptr), BehaviorResult::Failure);
    }
}

TEST_F(WaypointTest, TheLookFollowsTheFacingOfTheWaypointRunTo) {
    MakePath(0.0f);
    // The second waypoint faces right (+x), the third straight on.
    trajectory->WaypointView[1]->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    KeepRotationIfPossible keep(nullptr);
    EXPECT_EQ(keep.Execute(blackBoard, *data, nullptr), BehaviorResult::Failure) << "no waypoint yet";
    blackBoard.SetStruct<int>(AIBlackboardValue::CUR_WAYPOINT, 1);
    EXPECT_EQ(keep.Execute(blackBoard, *data, nullptr), BehaviorResult::Running);
    auto watch = blackBoard.GetStruct<V>(AIBlackboardValue::WATCH_POINT);
    ASSERT_TRUE(watch);
    // The watch point lies 100 units from the waypoint along its facing: (0, 0, 5) + 100 * (1, 0,
    // 0) = (100, 0, 5). For the third waypoint, facing +z, it is z = 10 + 100 = 110.
    EXPECT_NEAR(watch->x, 100.0f, 1e-3f);
    EXPECT_NEAR(watch->z, 5.0f, 1e-3f);
    // Time has to pass before the next call, so that there is a turn to see in the look input.
    step().Step(0.2);
    EXPECT_EQ(keep.Execute(blackBoard, *data, nullptr), BehaviorResult::Running);
    EXPECT_GT(data->LookRotationData->XInput, 0.0f) << "turns right";
    // The next waypoint gives the next watch point; a trajectory gone leaves nothing to look along.
    blackBoard.SetStruct<int>(AIBlackboardValue::CUR_WAYPOINT, 2);
    keep.Execute(blackBoard, *data, nullptr);
    EXPECT_NEAR(blackBoard.GetStruct<V>(AIBlackboardValue::WATCH_POINT)->z, 110.0f, 1e-3f);
    blackBoard.Clear(AIBlackboardValue::TRAJECTORY);
    // Reset takes the old watch point away; otherwise the bot could go on looking along a
    // trajectory that is gone.
    keep.Reset(blackBoard, *data);
    EXPECT_TRUE(blackBoard.IsEmpty(AIBlackboardValue::WATCH_POINT));
    EXPECT_EQ(keep.Execute(blackBoard, *data, nullptr), BehaviorResult::Failure);
}

// The events are (team, point). Only one that matches both the bot's team and its focus point ends
// the wait: (0, 1) has the wrong point and (1, 2) the wrong team.
TEST_F(BotMovementTest, AFocusPointCapturedByTheTeamIsClearedWhenTheEventIsReadLater) {
    EventPool pool;
    WaitForPointCapture wait;
    EXPECT_EQ(wait.Execute(blackBoard, *data, &pool), BehaviorResult::Failure);
    blackBoard.SetStruct<std::uint8_t>(AIBlackboardValue::FOCUS_POINT, 2);
    // Another point, the enemy's capture of ours, then ours: read while the bot was elsewhere.
    pool.AddEvent(std::make_shared<PointCapturedEvent>(0, 1));
    pool.AddEvent(std::make_shared<PointCapturedEvent>(1, 2));
    EXPECT_EQ(wait.Execute(blackBoard, *data, &pool), BehaviorResult::Running);
    pool.AddEvent(std::make_shared<PointCapturedEvent>(0, 2));
    // The purge comes between the capture and the read. The event must survive it, or a bot busy
    // elsewhere would miss the capture and keep its focus point.
    pool.RemoveOldEvents();
    EXPECT_EQ(wait.Execute(blackBoard, *data, &pool), BehaviorResult::Success);
    EXPECT_TRUE(blackBoard.IsEmpty(AIBlackboardValue::FOCUS_POINT));
}

}  // namespace
}  // namespace fox::battle::ai
