/*
 * Tests the behaviour tree: composites, decorators, conditions, waits, the blackboard and the
 * executor that builds a tree for a game object. Most tests hang scripted tasks under the node in
 * question, update it, and compare either the returned status or a shared trace of init, begin and
 * run calls. The trace matters because equal statuses can hide a child that was restarted or run
 * needlessly. Waiting is tested by stepping the engine clock between updates, as an update takes
 * no game time itself.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/behaviour-tree/BehaviourTree.h"
#include "core/behaviour-tree/BehaviourTreeBuilder.h"
#include "core/behaviour-tree/BehaviourTreeExecutor.h"
#include "core/behaviour-tree/ConditionTask.h"
#include "core/behaviour-tree/InverterTask.h"
#include "core/behaviour-tree/LogTask.h"
#include "core/behaviour-tree/ParallelTask.h"
#include "core/behaviour-tree/SelectorTask.h"
#include "core/behaviour-tree/SequenceTask.h"
#include "core/behaviour-tree/WaitTask.h"
#include "core/behaviour-tree/WaitUntilTask.h"
#include "core/tests/CoreEngineTest.h"
#include "core/utils/InvalidOperationException.h"

namespace fox::core::behaviourtree {
namespace {

// Answers the statuses it is given, one per run (the last one again once they run out), and
// writes what happens to it into a shared trace.
class ScriptedTask : public Task {
    FOX_INLINE_CLASS(ScriptedTask, "Tests.ScriptedTask", Task)
public:
    ScriptedTask() = default;
    ScriptedTask(std::string name, std::vector<std::string>* trace, std::deque<TaskStatus> script)
        : name_(std::move(name)), trace_(trace), script_(std::move(script)) {}

    void Init() override { trace_->push_back(name_ + ".init"); }
    void Begin() override { trace_->push_back(name_ + ".begin"); }
    // The script must not be empty. {Failure, Success} gives Failure on the first run and Success
    // on every later one, as the last entry is never removed.
    TaskStatus Run() override {
        trace_->push_back(name_ + ".run");
        TaskStatus s = script_.front();
        if (script_.size() > 1) script_.pop_front();
        return s;
    }
    // The three child callbacks are called on the parent, so the trace shows which of a child's
    // results were passed up.
    void OnChildRunning(Task&) override { trace_->push_back(name_ + ".childRunning"); }
    void OnChildSuccess(Task&) override { trace_->push_back(name_ + ".childSuccess"); }
    void OnChildFailure(Task&) override { trace_->push_back(name_ + ".childFailure"); }

private:
    std::string name_;
    // Not owned: it points at the fixture's trace, which has to outlive any use of the task.
    std::vector<std::string>* trace_ = nullptr;
    std::deque<TaskStatus> script_{TaskStatus::Success};
};

class Ammo : public BlackboardData {
    FOX_INLINE_CLASS(Ammo, "Tests.Ammo", BlackboardData)
public:
    int Count = 30;
};
class SniperAmmo : public Ammo {
    FOX_INLINE_CLASS(SniperAmmo, "Tests.SniperAmmo", Ammo)
};
// Deliberately not a BlackboardData, to see the blackboard turn it down.
class NotARecord : public rt::Object {
    FOX_INLINE_CLASS(NotARecord, "Tests.NotARecord", rt::Object)
};

class BehaviourTreeTest : public testing::CoreEngineTest {
protected:
    // Tasks made here share one trace, so the order of calls between siblings and parents can be
    // compared. Parent isn't set on the new child.
    std::shared_ptr<ScriptedTask> Scripted(Task& parent, const std::string& name,
                                           std::deque<TaskStatus> script) {
        auto t = std::make_shared<ScriptedTask>(name, &trace, std::move(script));
        parent.AddChild(t);
        return t;
    }
    std::vector<std::string> trace;
};

using S = TaskStatus;

TEST_F(BehaviourTreeTest, SelectorStartsOverAndSequenceResumesItsRunningChild) {
    auto tree = std::make_shared<BehaviourTree>();
    auto selector = tree->AddChild<SelectorTask>();
    // In the first update "a" fails and "b" is left running. In the second "a" begins anew and
    // succeeds, so "b" isn't asked. Init appears once for each task, while begin appears at each
    // fresh start.
    Scripted(*selector, "a", {S::Failure, S::Success});
    Scripted(*selector, "b", {S::Running});
    EXPECT_EQ(tree->UpdateTask(), S::Running);
    EXPECT_EQ(tree->UpdateTask(), S::Success);  // a is asked again first
    EXPECT_EQ(trace, (std::vector<std::string>{"a.init", "a.begin", "a.run", "b.init", "b.begin", "b.run",
                                               "a.begin", "a.run"}));
    // The selector and its two children: tasks added further down are listed in the tree as well,
    // and the tree doesn't count itself.
    EXPECT_EQ(tree->Tasks.size(), 3u);

    trace.clear();
    auto tree2 = std::make_shared<BehaviourTree>();
    auto sequence = tree2->AddChild<SequenceTask>();
    Scripted(*sequence, "a", {S::Success});
    Scripted(*sequence, "b", {S::Running, S::Success});
    EXPECT_EQ(tree2->UpdateTask(), S::Running);
    EXPECT_EQ(tree2->UpdateTask(), S::Success);  // b goes on, a is not run again
    // "b" has no second begin, because it was still running when the sequence came back to it.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.init", "a.begin", "a.run", "b.init", "b.begin", "b.run",
                                               "b.run"}));
    trace.clear();
    auto failing = tree2->AddChild<SequenceTask>();
    Scripted(*failing, "c", {S::Failure});
    Scripted(*failing, "d", {S::Success});
    // Updated directly, not through the tree. The first failure ends the sequence, so "d" isn't
    // even initialised.
    EXPECT_EQ(failing->UpdateTask(), S::Failure);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.init", "c.begin", "c.run"}));
    // With no children a sequence has nothing that failed and a selector nothing that succeeded.
    EXPECT_EQ(std::make_shared<SequenceTask>()->UpdateTask(), S::Success);
    EXPECT_EQ(std::make_shared<SelectorTask>()->UpdateTask(), S::Failure);
}

TEST_F(BehaviourTreeTest, ParentsHearTheirChildrenOnlyThroughTheParentLink) {
    auto tree = std::make_shared<BehaviourTree>();
    auto parent = Scripted(*tree, "p", {S::Running});
    // Without the link the first result isn't passed up. With it, Failure reaches "p". The last
    // run starts with a new begin, since the task had finished, and its Idle is reported to
    // nobody.
    auto child = Scripted(*parent, "c", {S::Running, S::Failure, S::Idle});
    child->UpdateTask();
    // The tree is known although the child was added to a task inside it, not to the tree itself.
    EXPECT_EQ(child->BehaviourTree, tree.get());
    child->Parent = parent;  // AddChild leaves the link to the caller
    child->UpdateTask();
    child->UpdateTask();
    EXPECT_EQ(trace, (std::vector<std::string>{"c.init", "c.begin", "c.run", "c.run", "p.childFailure",
                                               "c.begin", "c.run"}));
    EXPECT_EQ(child->Cast<ScriptedTask>(), child);
    EXPECT_EQ(child->Cast<WaitTask>(), nullptr);

    // A task kept past its tree forgets it.
    tree.reset();
    EXPECT_EQ(child->BehaviourTree, nullptr);
    EXPECT_EQ(parent->AddChild(nullptr), nullptr);
}

TEST_F(BehaviourTreeTest, DecoratorsAndConditions) {
    struct Case {
        const char* name;
        std::vector<std::deque<S>> children;
        S inverter;
    };
    // Only Success and Failure are swapped. Running stays Running, an idle child counts as
    // running, and anything but exactly one child gives Failure.
    for (const Case& c :
         {Case{"success", {{S::Success}}, S::Failure}, Case{"failure", {{S::Failure}}, S::Success},
          Case{"running", {{S::Running}}, S::Running}, Case{"idle", {{S::Idle}}, S::Running},
          Case{"none", {}, S::Failure}, Case{"two", {{S::Success}, {S::Success}}, S::Failure}}) {
        auto inverter = std::make_shared<InverterTask>();
        for (const auto& script : c.children) Scripted(*inverter, "x", script);
        EXPECT_EQ(inverter->UpdateTask(), c.inverter) << c.name;
    }

    bool holds = false;
    auto condition = std::make_shared<ConditionTask>();
    EXPECT_EQ(condition->UpdateTask(), S::Failure);  // no condition
    // Captures `holds` by reference, so flipping the variable later changes the answer without a
    // new condition.
    condition->Condition = [&] { return holds; };
    EXPECT_EQ(condition->UpdateTask(), S::Failure);  // no child
    Scripted(*condition, "c", {S::Running});
    // Once a child exists, a false condition gives this status in place of the child's, which
    // would be Running.
    condition->OnConditionFailStatus = S::Success;
    EXPECT_EQ(condition->UpdateTask(), S::Success);
    holds = true;
    EXPECT_EQ(condition->UpdateTask(), S::Running);
    // A second child is an error even while the condition holds, whatever either child would
    // answer.
    Scripted(*condition, "d", {S::Success});
    EXPECT_EQ(condition->UpdateTask(), S::Failure);  // two children

    auto until = std::make_shared<WaitUntilTask>();
    // No condition means Failure, not an endless wait.
    EXPECT_EQ(until->UpdateTask(), S::Failure);
    until->Condition = [&] { return holds; };
    EXPECT_EQ(until->UpdateTask(), S::Success);
    holds = false;
    EXPECT_EQ(until->UpdateTask(), S::Running);

    auto parallel = std::make_shared<ParallelTask>();
    Scripted(*parallel, "e", {S::Success});
    Scripted(*parallel, "f", {S::Failure});
    trace.clear();
    // Both children run within one update, and neither the success nor the failure ends the
    // parallel task.
    EXPECT_EQ(parallel->UpdateTask(), S::Running);
    EXPECT_EQ(trace, (std::vector<std::string>{"e.init", "e.begin", "e.run", "f.init", "f.begin", "f.run"}));

    auto log = std::make_shared<LogTask>();
    log->Message = "bt says hello";
    EXPECT_EQ(log->UpdateTask(), S::Success);
    // The local `log` hides the fixture's method of that name, hence `this->`.
    EXPECT_TRUE(this->log().Contains("bt says hello"));
}

TEST_F(BehaviourTreeTest, WaitsCountGameTimeFromTheirBeginAndTheTreeMeasuresItsRuns) {
    step().Step(0.1);
    auto now = std::make_shared<WaitTask>();
    // A wait with its default delay is over in the update that begins it.
    EXPECT_EQ(now->UpdateTask(), S::Success);

    auto tree = std::make_shared<BehaviourTree>();
    auto wait = tree->AddChild<WaitTask>();
    wait->Delay = 1.0f;
    // The wait begins here. After 0.5 s it still runs, the paused 5 s add nothing, and 0.6 s more
    // makes 1.1 s, past the delay of 1.
    EXPECT_EQ(tree->UpdateTask(), S::Running);
    step().RunFor(0.5, 0.1);
    EXPECT_EQ(tree->UpdateTask(), S::Running);
    // DeltaTime is the game time since the tree's previous update, not the length of one frame.
    EXPECT_NEAR(tree->DeltaTime, 0.5f, 1e-4f);
    engine::Time::set_timeScale(0.0f);  // scaled time: a paused game does not wait
    step().RunFor(5.0, 0.1);
    EXPECT_EQ(tree->UpdateTask(), S::Running);
    // The time scale is static, so it must be put back for the clock to move again.
    engine::Time::set_timeScale(1.0f);
    step().RunFor(0.6, 0.1);
    EXPECT_EQ(tree->UpdateTask(), S::Success);
    EXPECT_EQ(tree->UpdateTask(), S::Running);  // a fresh start waits again

    // A tree without any task to run throws instead of returning a status.
    EXPECT_THROW(std::make_shared<BehaviourTree>()->UpdateTask(), InvalidOperationException);
}

TEST_F(BehaviourTreeTest, BlackboardMakesRecordsOnDemandAndRefusesAnEmptyOne) {
    Blackboard board;
    auto ammo = board.Get<Ammo>();
    ASSERT_NE(ammo, nullptr);
    ammo->Count = 5;
    // A second Get returns the stored record: a new one would have a Count of 30.
    EXPECT_EQ(board.Get<Ammo>()->Count, 5);
    // No record is made for a class that isn't blackboard data; the answer is null.
    EXPECT_EQ(board.Get(rt::TypeOf<NotARecord>()), nullptr);

    // Kept under its own class, not the one it is passed as.
    std::shared_ptr<Ammo> sniper = std::make_shared<SniperAmmo>();
    // The pointer's type is Ammo but the object is a SniperAmmo, and the object's class decides
    // the slot. The Ammo record with 5 is therefore untouched.
    board.Set(sniper);
    EXPECT_EQ(board.Get<SniperAmmo>(), sniper);
    EXPECT_EQ(board.Get<Ammo>()->Count, 5);
    // Naming the type overrides that and replaces the record kept for Ammo.
    board.Set(rt::TypeOf<Ammo>(), sniper);
    EXPECT_EQ(board.Get<Ammo>(), sniper);

    // Caught by hand because the exception's contents are checked, not just its type.
    try {
        board.Set(std::shared_ptr<Ammo>());
        FAIL() << "an empty record was taken";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "parameter");
        EXPECT_NE(std::string(e.what()).find("parameter"), std::string::npos);
    }
}

class CountingExecutor : public BehaviourTreeExecutor {
    FOX_INLINE_CLASS(CountingExecutor, "Tests.CountingExecutor", BehaviourTreeExecutor)
public:
    std::vector<std::string> steps;
    void Initialize() override { steps.push_back("initialize"); }
    // The executor has a member named BehaviourTree that hides the type, so the type must be
    // written with `class`.
    std::shared_ptr<class BehaviourTree> BuildBehaviourTree() override {
        steps.push_back("tree");
        auto tree = std::make_shared<class BehaviourTree>();
        // A delay keeps the tree running at its first update, which gives the test a definite
        // status to check.
        tree->AddChild<WaitTask>()->Delay = 1.0f;
        return tree;
    }
    std::shared_ptr<Blackboard> BuildBlackboard() override {
        steps.push_back("blackboard");
        return BehaviourTreeExecutor::BuildBlackboard();
    }
};

struct PatrolBuilder : BehaviourTreeBuilder<PatrolBuilder> {
    std::shared_ptr<BehaviourTree> Build() override { return std::make_shared<BehaviourTree>(); }
};

TEST_F(BehaviourTreeTest, ExecutorBuildsItsTreeWhenCreatedAndBuildersAreSingletons) {
    auto* exec = engine::GameObject::Create("Bot")->AddComponent<CountingExecutor>();
    // No frame has been stepped: adding the component is enough to run all three hooks, in this
    // order.
    EXPECT_EQ(exec->steps, (std::vector<std::string>{"initialize", "tree", "blackboard"}));
    ASSERT_NE(exec->BehaviourTree, nullptr);
    EXPECT_NE(exec->BehaviourTree->Blackboard, nullptr);
    EXPECT_EQ(exec->BehaviourTree->Executor.get(), exec);
    exec->UpdateBT();
    EXPECT_EQ(exec->BehaviourTree->Status, S::Running);

    EXPECT_EQ(&PatrolBuilder::Instance(), &PatrolBuilder::Instance());
    // Through the untyped base, Build still reaches PatrolBuilder's override.
    BehaviourTreeBuilder<>& builder = PatrolBuilder::Instance();
    EXPECT_NE(builder.Build(), nullptr);
}

}  // namespace
}  // namespace fox::core::behaviourtree
