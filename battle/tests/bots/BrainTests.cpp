/*
 * Covers a bot's decision making from the bottom up: the blackboard's slots, the groups that run
 * behaviours in order, and the brain that moves between states. The group tests use scripted
 * behaviours and read the resume index directly. The brain tests build real states and transitions
 * around such behaviours, then read the current state's type and the call counters. A think step
 * first settles the transitions and then runs the behaviours of the state it ended in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/bots/brain/BotBrainController.h"
#include "battle/bots/brain/TargetNode.h"
#include "battle/tests/bots/BotTestSupport.h"
#include "core/tests/CoreEngineTest.h"

namespace fox::battle::ai {
namespace {

using testing::MakeBot;
using testing::ScriptedBehaviour;
using R = BehaviorResult;

// A slot holds one value together with its kind. An int stored with SetStruct can be read only by
// GetStruct<int>: asking for a float or for a class value gives nothing, although the slot is not
// empty.
TEST(BotBlackBoardTest, ReadsByExactKindAndEmptyForUnsetSlots) {
    BlackBoard bb;
    EXPECT_TRUE(bb.IsEmpty(AIBlackboardValue::TARGET_POS));
    EXPECT_EQ(bb.GetValue(AIBlackboardValue::TARGET_POS), BlackBoard::EmptyValue());

    bb.SetStruct<int>(AIBlackboardValue::CUR_WAYPOINT, 4);
    EXPECT_EQ(bb.GetStruct<int>(AIBlackboardValue::CUR_WAYPOINT), 4);
    // Another value kind in the slot reads as absent.
    EXPECT_FALSE(bb.GetStruct<float>(AIBlackboardValue::CUR_WAYPOINT).has_value());
    EXPECT_EQ(bb.GetClass<int>(AIBlackboardValue::CUR_WAYPOINT), nullptr);
    EXPECT_FALSE(bb.IsEmpty(AIBlackboardValue::CUR_WAYPOINT));

    bb.Clear(AIBlackboardValue::CUR_WAYPOINT);
    EXPECT_TRUE(bb.IsEmpty(AIBlackboardValue::CUR_WAYPOINT));
    EXPECT_FALSE(bb.GetStruct<int>(AIBlackboardValue::CUR_WAYPOINT).has_value());
}

// One run of a group: what its children answer, what the group should answer, how often each child
// ran and the index left behind. executed needs one entry for each child, as the check reads both
// by the same position.
struct GroupCase {
    bool selector;
    std::vector<R> children;
    R expected;
    std::vector<int> executed;  // per child
    std::size_t index;          // where the group resumes
};

class BehaviorGroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(BehaviorGroupTest, RunsChildrenFromTheResumePoint) {
    const GroupCase& c = GetParam();
    std::vector<std::shared_ptr<ScriptedBehaviour>> kids;
    BehaviorList list;
    for (R r : c.children) {
        kids.push_back(std::make_shared<ScriptedBehaviour>(r));
        list.push_back(kids.back());
    }
    BlackBoard bb;
    auto data = MakeBot(10);
    std::unique_ptr<IBehavior> group;
    // Points into the group object. Moving the unique_ptr into the base pointer leaves that object
    // where it is, so the address stays good.
    std::size_t* index;
    if (c.selector) {
        auto g = std::make_unique<BehaviorSelectorGroup>(list);
        index = &g->_Index;
        group = std::move(g);
    } else {
        auto g = std::make_unique<BehaviorSequenceGroup>(list);
        index = &g->_Index;
        group = std::move(g);
    }
    EXPECT_EQ(group->Execute(bb, *data, nullptr), c.expected);
    for (std::size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i]->Executed, c.executed[i]) << i;
    EXPECT_EQ(*index, c.index);
}

// A selector goes on past Failure and None, and stops at Success or Running; with nothing left it
// fails. A sequence goes on past Success and None, and stops at Failure or Running; with nothing
// left it succeeds. Only Running keeps the index: Failure, Running, Success in a selector stops at
// child 1 and leaves 1, while Success, Failure, Success in a sequence also stops at child 1 but
// goes back to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BehaviorGroupTest,
    ::testing::Values(GroupCase{true, {R::Failure, R::Running, R::Success}, R::Running, {1, 1, 0}, 1},
                      GroupCase{true, {R::None, R::Failure, R::Success}, R::Success, {1, 1, 1}, 0},
                      GroupCase{true, {R::Failure, R::None}, R::Failure, {1, 1}, 0},
                      GroupCase{true, {}, R::Failure, {}, 0},
                      GroupCase{false, {R::Success, R::None, R::Running}, R::Running, {1, 1, 1}, 2},
                      GroupCase{false, {R::Success, R::Failure, R::Success}, R::Failure, {1, 1, 0}, 0},
                      GroupCase{false, {}, R::Success, {}, 0}));

TEST(BehaviorGroupResumeTest, RunningChildIsResumedAndResetStartsOver) {
    auto first = std::make_shared<ScriptedBehaviour>(R::Success);
    auto second = std::make_shared<ScriptedBehaviour>(R::Running);
    BehaviorSequenceGroup sequence({first, second});
    BlackBoard bb;
    auto data = MakeBot(10);
    EXPECT_EQ(sequence.Execute(bb, *data, nullptr), R::Running);
    EXPECT_EQ(sequence.Execute(bb, *data, nullptr), R::Running);
    EXPECT_EQ(first->Executed, 1);  // skipped while the second runs
    EXPECT_EQ(second->Executed, 2);
    // Reset reaches both children, also the first, which had already finished, and puts the index
    // back to 0. The next Execute therefore runs the first child a second time.
    sequence.Reset(bb, *data);
    EXPECT_EQ(sequence._Index, 0u);
    EXPECT_EQ(first->Resets, 1);
    EXPECT_EQ(second->Resets, 1);
    second->Result = R::Success;
    EXPECT_EQ(sequence.Execute(bb, *data, nullptr), R::Success);
    EXPECT_EQ(first->Executed, 2);
}

// A combat brain's states and transitions, with counting behaviours in each state.
class BotBrainTest : public core::testing::CoreEngineTest {
protected:
    // The members below have default initialisers, which run before this body, so the states can
    // already take data and the behaviours.
    BotBrainTest() {
        auto pool = std::make_shared<EventPool>();
        defend = std::make_shared<DefendPointState>(data, pool, BehaviorList{inDefend});
        attack = std::make_shared<AttackState>(data, pool, BehaviorList{inAttack});
        dead = std::make_shared<DeadState>(data, pool, BehaviorList{inDead});
        // The transitions share this board, which is separate from bb, the bot's own.
        auto global = std::make_shared<BlackBoard>();
        defendToAttack = std::make_shared<DefendToAttack>(global);
        // The order of the transitions counts, since a later change overrides an earlier one in
        // the same step. AnyToDead stands after NullToAttack, so a bot that is dead from the start
        // ends up dead and not attacking.
        brain = std::make_unique<BotBrainController>(
            std::vector<std::shared_ptr<IBotState>>{defend, attack, dead},
            std::vector<std::shared_ptr<IBotStateTrasition>>{
                defendToAttack, std::make_shared<AttackToDefend>(global),
                std::make_shared<NullToAttack>(global), std::make_shared<AnyToDead>(global),
                std::make_shared<DeadToAttack>(global)},
            std::vector<std::shared_ptr<IBotAction>>{}, bb, data);
    }
    // One frame of `dt`, then a think step.
    void Frame(double dt = 0.06) {
        // The engine clock has to move first, because Tick without an argument gets its time from
        // there.
        step().Step(dt);
        brain->Tick();
    }
    // Null means that the brain has no state yet or was reset. The tests compare addresses, which
    // works because a type has a single rt::Type object.
    const rt::Type* Current() const {
        const auto& s = brain->BotStateMachine.CurrentState();
        return s ? &s->GetType() : nullptr;
    }

    std::shared_ptr<BotControlDataGroup> data = MakeBot(10);
    std::shared_ptr<BlackBoard> bb = std::make_shared<BlackBoard>();
    std::shared_ptr<ScriptedBehaviour> inDefend = std::make_shared<ScriptedBehaviour>();
    std::shared_ptr<ScriptedBehaviour> inAttack = std::make_shared<ScriptedBehaviour>();
    std::shared_ptr<ScriptedBehaviour> inDead = std::make_shared<ScriptedBehaviour>();
    std::shared_ptr<BotState> defend, attack, dead;
    // Kept apart from the brain's list so that a test can read its timer.
    std::shared_ptr<DefendToAttack> defendToAttack;
    std::unique_ptr<BotBrainController> brain;
};

// Twelve frames give three think steps. The behaviour runs in the step that enters the state too,
// otherwise the count would be 2.
TEST_F(BotBrainTest, ThinksOncePerUpdateDelay) {
    // The thinking frame adds no time: with 0.02 s frames the bot thinks every fourth frame.
    for (int i = 0; i < 12; ++i) brain->Tick(0.02f);
    EXPECT_EQ(inAttack->Executed, 3);
    EXPECT_EQ(Current(), &rt::TypeOf<AttackState>());
}

TEST_F(BotBrainTest, DeathReentersDeadStateEachStepAndRevivalReturnsOnTheNextStep) {
    // Without a delay each Frame is a think step, so frames and steps can be counted as one.
    brain->_UpdateDelay = 0;
    Frame();
    ASSERT_EQ(Current(), &rt::TypeOf<AttackState>());
    data->DeathData->IsDead = true;
    Frame();
    EXPECT_EQ(Current(), &rt::TypeOf<DeadState>());
    EXPECT_EQ(inAttack->Resets, 1);
    Frame();
    Frame();
    // The first dead frame only enters the state. The two after it each leave and enter again, and
    // leaving is what calls Reset: 3 frames, 2 resets.
    EXPECT_EQ(inDead->Resets, 2);  // left and entered again on each step while dead
    data->DeathData->IsDead = false;
    Frame();
    EXPECT_EQ(Current(), &rt::TypeOf<AttackState>());
}

TEST_F(BotBrainTest, TransitionsAreJudgedAgainstTheStartingStateAndTheLastChangeWins) {
    brain->_UpdateDelay = 0;
    // Dead before the first step: NullToAttack fires, AnyToDead too, and DeadToAttack (from the
    // dead state) is not considered in that step.
    data->DeathData->IsDead = true;
    Frame();
    EXPECT_EQ(Current(), &rt::TypeOf<DeadState>());
    EXPECT_EQ(inAttack->Resets, 1);  // entered, then left for the dead state in the same step
    EXPECT_EQ(inAttack->Executed, 0);
}

TEST_F(BotBrainTest, DefendToAttackAnswersAtMostOncePerRestartDelay) {
    brain->_UpdateDelay = 0;
    // These values lead from attack to defend: the target is defendable node 7, the bot's closest
    // node is that same 7, and a focus point is set.
    bb->SetStruct<TargetNode>(AIBlackboardValue::TARGET_NODE, TargetNode{7, NodeType::DefendableNode});
    data->NavigationData->ClosestNode = 7;
    bb->SetStruct<std::uint8_t>(AIBlackboardValue::FOCUS_POINT, 1);
    Frame();  // into attack
    Frame();  // into defend
    ASSERT_EQ(Current(), &rt::TypeOf<DefendPointState>());
    // The first question comes at once (it starts out due), then the delay runs from 0.
    Frame(0.06);
    EXPECT_FLOAT_EQ(defendToAttack->_PassedTime, 0.0f);
    // Takes away what kept the bot defending. The state still holds until the transition is next
    // asked, which is what the following frames measure.
    bb->Clear(AIBlackboardValue::FOCUS_POINT);
    data->NavigationData->ClosestNode = 8;
    Frame(0.06);
    Frame(0.06);
    Frame(0.06);
    EXPECT_EQ(Current(), &rt::TypeOf<DefendPointState>());  // 0.18 s gathered, not yet asked
    // The fourth frame brings the time to 4 × 0.06 = 0.24 s, and the question is put again.
    Frame(0.06);
    EXPECT_EQ(Current(), &rt::TypeOf<AttackState>());
}

TEST_F(BotBrainTest, ResetBotReturnsToNoStateAndStartsOver) {
    brain->_UpdateDelay = 0;
    Frame();
    // The state being left is reset on the way out, so its behaviour counts one Reset. With no
    // state left, the next step starts through NullToAttack as for a new bot.
    brain->ResetBot();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(inAttack->Resets, 1);
    Frame();
    EXPECT_EQ(Current(), &rt::TypeOf<AttackState>());
}

}  // namespace
}  // namespace fox::battle::ai
