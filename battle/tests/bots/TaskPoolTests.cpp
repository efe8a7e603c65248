/*
 * Checks how bots are given tasks, from a single task's waiting time up to the pools kept for each
 * team. A task is first asked whether it can be borrowed, perhaps many times while its drawn time
 * runs, and then accepted, which records the bot and writes the target to its blackboard; a ticket
 * does both against a pool. Time comes from a clock the fixture owns, so tests step it by hand.
 * Positions, nemesis targets and point data are shared through the global blackboard, and the team
 * pools add or remove capture tasks as points load or change hands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/bots/director/BotTasks.h"
#include "battle/bots/director/TeamTaskPools.h"
#include "battle/bots/movement/PointStateInfo.h"
#include "battle/common/containers/RandomUtils.h"
#include "battle/tests/bots/BotTestSupport.h"
#include "core/tests/CoreEngineTest.h"

namespace fox::battle::ai {
namespace {

// The flags say which kinds of task a bot with this config accepts.
std::shared_ptr<BotDataConfig> Accepting(BotTaskType flags) {
    auto config = std::make_shared<BotDataConfig>();
    config->botTaskType = flags;
    return config;
}

// Binary 111, the three lowest flags together.
constexpr auto kAll = static_cast<BotTaskType>(7);

class TaskTest : public core::testing::CoreEngineTest {
protected:
    TaskTest() {
        RandomUtils::Seed(11);
        // The clock is static and reads `now` through the captured fixture, so the destructor has
        // to take it out again.
        BotTask::SetClock([this] { return now; });
        global->SetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS, PlayerPositions{});
        // The list of hunted players starts empty but present; nemesis tasks share it so that no
        // two pick the same player.
        global->SetClass<std::vector<std::int32_t>>(AIBlackboardValue::NEMESIS_TARGETS, {});
    }
    ~TaskTest() override { BotTask::SetClock(nullptr); }

    // A unit on the public list of positions, driven by `driver`.
    std::shared_ptr<BotControlDataGroup> Partaker(std::int32_t id, std::uint8_t team,
                                                  shared::protocol::DriverType driver) {
        auto g = testing::MakeBot(id, team, Accepting(kAll));
        g->DriverData->DriverType = driver;
        auto p = std::make_shared<PlayerPosition>();
        p->Id = g->IdData;
        p->Team = team;
        // The node equals the id, so a target node written to a blackboard tells which unit was
        // chosen.
        p->Node = id;
        p->DataGroup = g;
        global->GetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS)->Value.push_back(p);
        return g;
    }

    // Asks until the task says yes, stepping the clock; the number of steps of 0.1 s taken.
    int BorrowWhenReady(ITask& task, BotControlDataGroup& bot, BlackBoard& board, int limit = 100) {
        // The clock moves only after a refusal, so a yes at once returns 0. The default 100 steps
        // make 10 s, twice the longest wait, so -1 means the task refuses and is not just slow. A
        // yes uses up the task's drawn time, so a second call waits anew.
        for (int i = 0; i < limit; ++i, now += 0.1)
            if (task.CanBeBorrowed(bot, board)) return i;
        return -1;
    }

    double now = 100;
    std::shared_ptr<BlackBoard> global = std::make_shared<BlackBoard>();
    // Longest and shortest wait in seconds; each task draws its time between them.
    TaskData timing{5.0f, 0.1f};
};

TEST_F(TaskTest, AFreshTaskSaysNoFirstThenYesOnceItsDrawnTimeHasPassed) {
    auto made = std::make_shared<MoveToRandomTask>(std::vector<std::int32_t>{3, 4}, global, timing);
    auto& task = *made;
    auto bot = testing::MakeBot(10, 0, Accepting(BotTaskType::MoveToRandomTask));
    BlackBoard board;
    EXPECT_FALSE(task.CanBeBorrowed(*bot, board));
    // Without moving the clock the drawn time (at least 0.1 s) has not passed.
    EXPECT_FALSE(task.CanBeBorrowed(*bot, board));
    const int steps = BorrowWhenReady(task, *bot, board);
    EXPECT_GE(steps, 1);
    // The longest wait of 5 s takes 50 steps of 0.1 s, and one more leaves room for the comparison
    // at the edge.
    EXPECT_LE(steps, 51);
    // The yes starts the cycle again: the next request draws a new time.
    EXPECT_FALSE(task.CanBeBorrowed(*bot, board));

    // This bot's config lacks the task's kind. The 80 steps cover 8 s, more than the longest wait,
    // so the refusals cannot come from the timer.
    auto refusing = testing::MakeBot(20, 0, Accepting(BotTaskType::NemesisMoveToPlayerTask));
    for (int i = 0; i < 80; ++i, now += 0.1) EXPECT_FALSE(task.CanBeBorrowed(*refusing, board));
}

// A task cannot simply go to the first bot that asks once the time has passed, or bot 10 would win
// each round. Turns are kept among the bots waiting, and a bot that falls silent must not block
// the others.
TEST_F(TaskTest, BotsAskingInAFixedOrderGetTheTaskInTurnAndOneThatStopsAskingLosesItsPlace) {
    auto task = std::make_shared<MoveToRandomTask>(std::vector<std::int32_t>{3}, global, timing);
    std::vector<std::shared_ptr<BotControlDataGroup>> bots;
    for (std::int32_t id : {10, 20, 30}) bots.push_back(testing::MakeBot(id, 0, Accepting(kAll)));
    BlackBoard board;
    // As the director runs them: every bot that is still waiting asks once a step, always in list order.
    auto step = [&](const std::vector<std::size_t>& asking) -> std::int32_t {
        // The step ends at the first yes, so the bots after the winner do not ask in that step,
        // just as the winner stops waiting.
        for (std::size_t i : asking)
            if (task->CanBeBorrowed(*bots[i], board)) return bots[i]->IdData->Id;
        return -1;
    };
    std::vector<std::int32_t> winners;
    // Six wins are two full rounds, enough to show the order repeating. The bound of 2000 steps
    // keeps a task that refuses everyone from hanging the test.
    for (int i = 0; i < 2000 && winners.size() < 6; ++i, now += 0.1)
        if (const std::int32_t won = step({0, 1, 2}); won >= 0) winners.push_back(won);
    EXPECT_EQ(winners, (std::vector<std::int32_t>{10, 20, 30, 10, 20, 30}));

    // Bot 10 is next in turn but stops asking: after a while the task goes to the next bot waiting.
    step({0, 1, 2});
    std::int32_t won = -1;
    for (int i = 0; i < 2000 && won < 0; ++i, now += 0.1) won = step({1, 2});
    // The turn passes to 20, the next in line, and not to whichever bot happens to ask.
    EXPECT_EQ(won, 20);
}

TEST_F(TaskTest, APoolOffersTheFreeTasksOfAKindOrAllOfThemWhenEveryOneIsTaken) {
    TaskPool pool;
    auto a = std::make_shared<MoveToRandomTask>(std::vector<std::int32_t>{1}, global, timing);
    auto b = std::make_shared<MoveToRandomTask>(std::vector<std::int32_t>{2}, global, timing);
    pool.AddTask(a);
    pool.AddTask(std::make_shared<NemesisMoveToPlayerTask>(global, timing));
    pool.AddTask(b);
    auto bot = testing::MakeBot(10);
    BlackBoard board;
    EXPECT_EQ(pool.GetTasksOfType(ITaskEnum::MoveToRandomTask).size(), 2u);
    a->AcceptTask(*bot, board);
    // Taken tasks are held back while a free one of the same kind is left.
    ASSERT_EQ(pool.GetTasksOfType(ITaskEnum::MoveToRandomTask).size(), 1u);
    EXPECT_EQ(pool.GetTasksOfType(ITaskEnum::MoveToRandomTask)[0], b);
    b->AcceptTask(*bot, board);
    // With both taken the pool offers both again, so a bot can join a task another bot already has
    // instead of finding none.
    EXPECT_EQ(pool.GetTasksOfType(ITaskEnum::MoveToRandomTask).size(), 2u);
    EXPECT_EQ(pool.GetTasksOfType(ITaskEnum::NemesisMoveToPlayerTask).size(), 1u);
    // A kind the pool does not hold gives an empty list; falling back to taken tasks does not
    // reach across kinds.
    EXPECT_TRUE(pool.GetTasksOfType(ITaskEnum::CapturePointTask).empty());
}

TEST_F(TaskTest, ATicketTakesATaskWritesTheTargetAndLeavesThePreviousTask) {
    auto pool = std::make_shared<TaskPool>();
    auto first = std::make_shared<MoveToRandomTask>(std::vector<std::int32_t>{7}, global, timing);
    pool->AddTask(first);
    auto bot = testing::MakeBot(10, 0, Accepting(kAll));
    BlackBoard board;
    BorrowTicket ticket(pool, ITaskEnum::MoveToRandomTask);
    // Each refused try moves the clock by 0.1 s, up to about 10 s, which outlasts the longest
    // drawn time.
    int steps = 0;
    while (ticket.Execute(board, *bot, nullptr) != BehaviorResult::Success && steps++ < 100) now += 0.1;
    ASSERT_EQ(ticket._Ticket, first);
    EXPECT_EQ(board.GetStruct<TargetNode>(AIBlackboardValue::TARGET_NODE)->Node, 7);
    EXPECT_EQ(first->Assigners(), std::vector<std::int32_t>{10});

    auto second = std::make_shared<MoveToRandomTask>(std::vector<std::int32_t>{8}, global, timing);
    // Out of the pool, the first task can no longer be borrowed, so the ticket has to end up with
    // the second. The test still holds the first and can see its bot being removed from it.
    pool->RemoveTask(first);
    pool->AddTask(second);
    steps = 0;
    while (ticket.Execute(board, *bot, nullptr) != BehaviorResult::Success && steps++ < 100) now += 0.1;
    EXPECT_TRUE(first->Assigners().empty());
    EXPECT_EQ(board.GetStruct<TargetNode>(AIBlackboardValue::TARGET_NODE)->Node, 8);

    // Reset gives the task back and clears both entries, so the bot does not go on walking to a
    // target it no longer has.
    ticket.Reset(board, *bot);
    EXPECT_FALSE(second->IsAccepted());
    EXPECT_TRUE(board.IsEmpty(AIBlackboardValue::TARGET_NODE));
    EXPECT_TRUE(board.IsEmpty(AIBlackboardValue::ACCEPTED_TASK));
}

TEST_F(TaskTest, ANemesisTaskServesOneBotAndDiesWithNoHumanLeftToHunt) {
    // The only human among the enemies. Unit 30 is on the same team but is a bot, so it must not
    // be picked.
    Partaker(0, 1, shared::protocol::DriverType::User);
    Partaker(30, 1, shared::protocol::DriverType::Bot);
    auto hunter = Partaker(10, 0, shared::protocol::DriverType::Bot);
    auto other = Partaker(20, 0, shared::protocol::DriverType::Bot);
    BlackBoard hunterBoard, otherBoard;
    auto made = std::make_shared<NemesisMoveToPlayerTask>(global, timing);
    auto& task = *made;
    ASSERT_GE(BorrowWhenReady(task, *hunter, hunterBoard), 0);
    task.AcceptTask(*hunter, hunterBoard);
    EXPECT_EQ(hunterBoard.GetStruct<TargetNode>(AIBlackboardValue::TARGET_NODE)->Node, 0);
    // Accepting adds the hunted player's id to the shared list, which is how other nemesis tasks
    // learn that he is taken.
    EXPECT_EQ(global->GetClass<std::vector<std::int32_t>>(AIBlackboardValue::NEMESIS_TARGETS)->Value,
              std::vector<std::int32_t>{0});
    // A nemesis task already accepted refuses a second bot, however long it waits.
    EXPECT_EQ(BorrowWhenReady(task, *other, otherBoard), -1);

    // The only human is taken: a second task finds nobody and never answers yes again.
    auto madeSpare = std::make_shared<NemesisMoveToPlayerTask>(global, timing);
    auto& spare = *madeSpare;
    EXPECT_EQ(BorrowWhenReady(spare, *other, otherBoard), -1);
    EXPECT_FALSE(spare.BaseAcceptationValue);
    // A new human comes too late: once the spare task has found nobody it stays dead, even with
    // unit 40 free to hunt.
    Partaker(40, 1, shared::protocol::DriverType::User);
    EXPECT_EQ(BorrowWhenReady(spare, *other, otherBoard), -1);
}

TEST_F(TaskTest, ACaptureTaskIsOfferedOnlyWhileTheTeamHoldsFewerThanHalfThePoints) {
    PointStateMap states;
    for (std::uint8_t i = 0; i < 4; ++i) states[i] = modes::PointCaptureState{};
    // The blackboard refers to the local map, so changes made in the loop are seen without setting
    // the entry again.
    global->SetClass<PointFullData>(AIBlackboardValue::POINT_FULL_DATA, &states);
    auto bot = testing::MakeBot(10, 0, Accepting(kAll));
    struct Case {
        // With 4 points, half is 2: holding 0 or 1 leaves the task on offer, holding 2 or 3 does
        // not.
        int held;
        bool offered;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        for (std::uint8_t i = 0; i < 4; ++i) {
            states[i].State = i < c.held ? modes::PointState::Captured : modes::PointState::Neutral;
            // Points not held are given to team 1, so they must not count for the bot's team 0.
            states[i].Team = i < c.held ? std::optional<std::uint8_t>(0) : std::optional<std::uint8_t>(1);
        }
        // A fresh task per case keeps the drawn time and the acceptance of one case out of the
        // next.
        auto made = std::make_shared<CapturePointTask>(std::vector<std::int32_t>{5}, 3, global, timing);
        auto& task = *made;
        BlackBoard board;
        EXPECT_EQ(BorrowWhenReady(task, *bot, board) >= 0, c.offered) << c.held;
        if (!c.offered) continue;
        task.AcceptTask(*bot, board);
        EXPECT_EQ(board.GetStruct<TargetNode>(AIBlackboardValue::TARGET_NODE)->NodeType,
                  NodeType::DefendableNode);
        // The focus point is the point index the task was built with, not the node 5 that the bot
        // walks to. WaitForPointCapture reads this entry to know which capture to wait for.
        EXPECT_EQ(board.GetStruct<std::uint8_t>(AIBlackboardValue::FOCUS_POINT), 3);
    }
}

class TeamTaskPoolsTest : public TaskTest {
protected:
    TeamTaskPoolsTest() {
        PointStaticData points;
        for (std::uint8_t i = 0; i < 3; ++i) {
            PointStateInfo info;
            info.ServiceNumber = i;
            info.PointsInside = {i};
            // Only point 0 has an owner from the start, so team 0's pool begins without a task for
            // it.
            if (i == 0) info.StartingTeamIndex = 0;
            points.push_back(info);
        }
        global->SetClass<PointStaticData>(AIBlackboardValue::POINT_STATIC_DATA, std::move(points));
    }

    static std::vector<int> CapturePoints(const TaskPool& pool) {
        // The points come out in pool order, duplicates included, so the comparisons also show
        // where a new task was added and that none was added twice.
        std::vector<int> out;
        for (const auto& t : pool.Tasks())
            if (auto* c = dynamic_cast<const CapturePointTask*>(t.get())) out.push_back(c->PointIndex);
        return out;
    }

    // Members are built before the constructor's body runs, so the pools exist before the point
    // data is set. That works because the points are read when a pool is made.
    TeamTaskPools pools{global, DirectorConfig{TaskData{}, 2}};
};

TEST_F(TeamTaskPoolsTest, ATeamsPoolIsMadeOnceWithItsCaptureAndNemesisTasks) {
    auto pool = pools.PoolOf(0, TeamTaskPools::PointCaptureMode);
    // The second request returns the same pool; a new one would lose the tasks that bots have
    // already taken.
    EXPECT_EQ(pools.PoolOf(0, TeamTaskPools::PointCaptureMode), pool);
    // Point 0 is the team's own from the start.
    EXPECT_EQ(CapturePoints(*pool), (std::vector<int>{1, 2}));
    EXPECT_EQ(pool->CountOf(ITaskEnum::NemesisMoveToPlayerTask), 2u);
    Nodes::EditorInterestPointData none;
    // Empty interest data still yields a task, and each call adds one more instead of replacing
    // the last.
    pools.AddRandomMoveTask(0, none);
    pools.AddRandomMoveTask(0, none);
    EXPECT_EQ(pool->CountOf(ITaskEnum::MoveToRandomTask), 2u);
    // Team deathmatch: no capture tasks.
    EXPECT_TRUE(CapturePoints(*pools.PoolOf(1, 1)).empty());
}

// At the start team 0 has tasks for points 1 and 2, and teams 1 and 2 have tasks for all three.
TEST_F(TeamTaskPoolsTest, ACaptureMovesThePointsTasksToTheTeamsThatLostIt) {
    auto a = pools.PoolOf(0, TeamTaskPools::PointCaptureMode);
    auto b = pools.PoolOf(1, TeamTaskPools::PointCaptureMode);
    auto c = pools.PoolOf(2, TeamTaskPools::PointCaptureMode);
    ASSERT_EQ(CapturePoints(*b), (std::vector<int>{0, 1, 2}));
    // Team 0 takes point 1: its task for 1 goes; teams 1 and 2 already have theirs and keep one each.
    pools.OnPointCaptured(0, 1);
    EXPECT_EQ(CapturePoints(*a), (std::vector<int>{2}));
    EXPECT_EQ(CapturePoints(*b), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CapturePoints(*c), (std::vector<int>{0, 1, 2}));
    // Team 1 takes point 0: team 0 gets a task for it even though team 2 still has its own.
    pools.OnPointCaptured(1, 0);
    // The new task goes to the end, hence 2 before 0. Team 1 loses its task for point 0, since it
    // now holds that point.
    EXPECT_EQ(CapturePoints(*a), (std::vector<int>{2, 0}));
    EXPECT_EQ(CapturePoints(*b), (std::vector<int>{1, 2}));
    EXPECT_EQ(CapturePoints(*c), (std::vector<int>{0, 1, 2}));
}

TEST_F(TeamTaskPoolsTest, PoolsMadeBeforeThePointsLoadGetTheirCaptureTasksThen) {
    // The fixture has already set the points; clearing them first gives the pool a start without
    // any.
    global->Clear(AIBlackboardValue::POINT_STATIC_DATA);
    auto pool = pools.PoolOf(1, TeamTaskPools::PointCaptureMode);
    EXPECT_TRUE(CapturePoints(*pool).empty());
    PointStaticData points(2);
    points[1].ServiceNumber = 1;
    global->SetClass<PointStaticData>(AIBlackboardValue::POINT_STATIC_DATA, std::move(points));
    pools.OnPointsLoaded(TeamTaskPools::PointCaptureMode);
    // Loading a second time must add nothing, as the pool already has a task for each point.
    pools.OnPointsLoaded(TeamTaskPools::PointCaptureMode);
    EXPECT_EQ(CapturePoints(*pool), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace fox::battle::ai
