/*
 * Pins down the order in which a StatelessMachine runs its callbacks and when it asks a transition
 * again. The Machine helper gives every state and transition an action that adds a line to one
 * shared log, so a test compares the exact sequence of one Process call. States must be added
 * before the transitions that join them, and a default state must be set before Process does
 * anything. The last tests cover failures, replaced states and descriptors that are shared
 * objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/states/StatelessMachine.h"

namespace fox::matchnet::protocol::states {
namespace {

enum class Phase { A, B, C };

std::string Name(Phase p) {
    return p == Phase::A ? "A" : p == Phase::B ? "B" : "C";
}

// A machine over A, B, C whose actions write what ran into one log.
struct Machine {
    // A test may also use this member directly, past the helpers, to add states or force a switch;
    // the actions still write into the same log.
    StatelessMachine<Phase> machine;
    std::vector<std::string> log;

    Machine() {
        // The first action runs on each Process while the state is current, the second when the
        // state is entered. Both capture this, so a Machine must stay where it was built and not
        // be copied or moved.
        for (Phase p : {Phase::A, Phase::B, Phase::C})
            machine.AddState(
                p, [this, p] { log.push_back("process " + Name(p)); },
                [this](const Phase& entered) { log.push_back("enter " + Name(entered)); });
    }
    // The condition logs before it returns true, so the log shows that a transition was asked, and
    // a missing "ask" line proves that it was not.
    void Always(Phase from, Phase to) {
        machine.AddTransaction(
            from, to,
            [this, from, to] {
                log.push_back("ask " + Name(from) + Name(to));
                return true;
            },
            [this, from, to] { log.push_back("end " + Name(from) + Name(to)); });
    }
    // Runs one step and returns only what that step logged. Lines from a forced switch must be
    // read from log beforehand, as they are cleared here.
    std::vector<std::string> Poll() {
        log.clear();
        machine.Process();
        return log;
    }
};

using Log = std::vector<std::string>;

TEST(StatelessMachineTest, TheFirstTransitionAddedIsTakenWithEndEnterAndProcessInOrder) {
    Machine m;
    m.Always(Phase::A, Phase::B);
    // Also true from A, but added second: the expected log has no "ask AC", so the search stops at
    // the first transition that agrees.
    m.Always(Phase::A, Phase::C);
    m.machine.SetDefaultState(Phase::A);
    EXPECT_EQ(m.Poll(), (Log{"ask AB", "end AB", "enter B", "process B"}));
    EXPECT_EQ(m.machine.CurrentState()->StateDescriptor, Phase::B);
    EXPECT_EQ(m.machine.PreviousState()->StateDescriptor, Phase::A);
    // B has no way out.
    EXPECT_EQ(m.Poll(), (Log{"process B"}));
}

TEST(StatelessMachineTest, ASelfTransitionFiresOnceUntilAForcedSwitch) {
    Machine m;
    m.Always(Phase::A, Phase::A);
    m.machine.SetDefaultState(Phase::A);
    EXPECT_EQ(m.Poll(), (Log{"ask AA", "end AA", "enter A", "process A"}));
    // The transition taken last is not asked again, so there is no "ask AA" and the state only
    // processes. Without this rule the state would be entered anew on every poll.
    EXPECT_EQ(m.Poll(), (Log{"process A"}));
    EXPECT_EQ(m.Poll(), (Log{"process A"}));
    m.log.clear();
    // Forcing a switch forgets the last transition, which makes the self transition available once
    // more, for a single firing.
    m.machine.ForceSwitchStateTo(Phase::A);
    EXPECT_EQ(m.log, (Log{"enter A"}));  // also when forcing the current state
    EXPECT_EQ(m.Poll(), (Log{"ask AA", "end AA", "enter A", "process A"}));
    EXPECT_EQ(m.Poll(), (Log{"process A"}));
}

TEST(StatelessMachineTest, TwoAlwaysTrueTransitionsAlternate) {
    Machine m;
    m.Always(Phase::A, Phase::B);
    m.Always(Phase::B, Phase::A);
    m.machine.SetDefaultState(Phase::A);
    std::vector<Phase> seen;
    // Each poll takes one transition at most. Only the very last one is held back, so after A to B
    // the way back is free, and after that A to B is free again.
    for (int i = 0; i < 4; ++i) {
        m.Poll();
        seen.push_back(m.machine.CurrentState()->StateDescriptor);
    }
    EXPECT_EQ(seen, (std::vector<Phase>{Phase::B, Phase::A, Phase::B, Phase::A}));
}

TEST(StatelessMachineTest, NothingRunsBeforeADefaultStateAndTheDefaultRunsNoEnter) {
    Machine m;
    m.Always(Phase::A, Phase::B);
    // Without a current state, Process returns quietly and does not throw.
    EXPECT_EQ(m.Poll(), Log{});
    EXPECT_EQ(m.machine.CurrentState(), nullptr);
    m.machine.SetDefaultState(Phase::C);
    // The poll above left the log empty, so any enter action run by SetDefaultState would show
    // here.
    EXPECT_EQ(m.log, Log{});
    // With no earlier state to remember, both point to the same state object and not to null.
    EXPECT_EQ(m.machine.PreviousState(), m.machine.CurrentState());
    EXPECT_EQ(m.Poll(), (Log{"process C"}));  // A's transition is not asked in C
}

TEST(StatelessMachineTest, AForcedSwitchRunsTheEnterActionAndRearmsTheLastTransition) {
    Machine m;
    m.Always(Phase::A, Phase::B);
    m.machine.SetDefaultState(Phase::A);
    m.Poll();
    m.log.clear();
    // A to B was the last transition taken. Had the forced switch not cleared it, the poll below
    // would log only "process A" and the machine would stay in A.
    m.machine.ForceSwitchStateTo(Phase::A);
    EXPECT_EQ(m.log, (Log{"enter A"}));
    // A forced switch moves the previous state along, just as a normal transition does.
    EXPECT_EQ(m.machine.PreviousState()->StateDescriptor, Phase::B);
    EXPECT_EQ(m.Poll(), (Log{"ask AB", "end AB", "enter B", "process B"}));
}

TEST(StatelessMachineTest, AnUnknownDescriptorFailsEveryLookUp) {
    StatelessMachine<Phase> machine;
    machine.AddState(Phase::A, [] {});
    EXPECT_THROW(machine.SetDefaultState(Phase::B), std::out_of_range);
    EXPECT_THROW(machine.AddTransaction(Phase::A, Phase::B, [] { return true; }), std::out_of_range);
    EXPECT_THROW(machine.ForceSwitchStateTo(Phase::C), std::out_of_range);
    // A failed call leaves the machine as it was, here still without a current state.
    EXPECT_EQ(machine.CurrentState(), nullptr);
    // The process action is required, whereas the enter action can be left out, as in the call for
    // A above.
    EXPECT_THROW(machine.AddState(Phase::B, nullptr), std::invalid_argument);
}

TEST(StatelessMachineTest, AReplacedStateRunsItsNewActionWhileTransitionsKeepTheOldState) {
    Machine m;
    m.Always(Phase::A, Phase::B);
    // The new B gets no enter action, so an "enter B" line in the log can only come from the state
    // it replaced.
    m.machine.AddState(Phase::B, [&m] { m.log.push_back("new process B"); });
    m.machine.SetDefaultState(Phase::A);
    // The transition enters the B it was added with (its enter action), the poll runs the new B's action.
    EXPECT_EQ(m.Poll(), (Log{"ask AB", "end AB", "enter B", "new process B"}));
}

TEST(StatelessMachineTest, AnActionsErrorReachesTheCallerWithTheSwitchAlreadyMade) {
    StatelessMachine<Phase> machine;
    machine.AddState(Phase::A, [] {});
    machine.AddState(
        Phase::B, [] {}, [](const Phase&) { throw std::runtime_error("enter"); });
    machine.AddTransaction(Phase::A, Phase::B, [] { return true; });
    machine.SetDefaultState(Phase::A);
    EXPECT_THROW(machine.Process(), std::runtime_error);
    // The current state is set before the enter action runs, and the error does not take it back.
    // A caller that catches it must expect the machine in B, with an entry that did not finish.
    EXPECT_EQ(machine.CurrentState()->StateDescriptor, Phase::B);
}

TEST(StatelessMachineTest, DescriptorObjectsAreKeysAndGiveTheTextForms) {
    auto neutral = std::make_shared<NeutralStateDescriptor>();
    auto captured = std::make_shared<CapturedByTeamStateDescriptor>(1);
    StatelessMachine<std::shared_ptr<IStateDescriptor>> machine;
    machine.AddState(neutral, [] {});
    machine.AddState(captured, [] {});
    machine.AddTransaction(neutral, captured, [] { return true; });
    machine.SetDefaultState(neutral);
    machine.Process();
    // Keys are shared pointers and compare by address, so callers must keep the very objects they
    // registered.
    EXPECT_EQ(machine.CurrentState()->StateDescriptor, captured);
    // Another object with the same fields is another key.
    EXPECT_THROW(machine.ForceSwitchStateTo(std::make_shared<CapturedByTeamStateDescriptor>(1)),
                 std::out_of_range);
    // Built by hand with neither condition nor end action: the text is made from the two states
    // alone.
    Transaction<std::shared_ptr<IStateDescriptor>> t(machine.PreviousState(), machine.CurrentState(), nullptr,
                                                     nullptr);
    EXPECT_EQ(t.ToString(), "Transaction: <b>NeutralState</b> - <b>" + captured->ToString() + "</b>");
}

}  // namespace
}  // namespace fox::matchnet::protocol::states
