/*
 * Tests the state machine that drives battle states, its callbacks by state type, its reversible
 * transaction states and the UI button states. The test states write a line to a shared trace
 * whenever one of their steps runs, so an expected sequence of calls becomes a plain list
 * comparison. The trace is reached through a global pointer, which a test must set before the
 * states run and clear before its trace is destroyed. A change normally leaves the old state and
 * enters the new one, but a transaction that is already current is toggled instead.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/common/state-machines/DataStateMachine.h"
#include "battle/common/state-machines/IBattleUIButtonState.h"
#include "battle/common/state-machines/StateCallbacksProcessor.h"
#include "battle/common/state-machines/TransactionState.h"

namespace fox::battle {
namespace {

using Trace = std::vector<std::string>;
Trace* g_trace = nullptr;

// Lines are dropped while no trace is set, so a state may still be called outside a traced test.
void Write(const std::string& line) {
    if (g_trace) g_trace->push_back(line);
}

// Logs every step under its name. The classes below derive from it to give the machine distinct
// types, since callbacks are looked up by the exact type of a state.
class Named : public rt::Object, public IState {
    FOX_INLINE_CLASS(Named, "Tests.Named", rt::Object, IState)
public:
    explicit Named(std::string name = "named") : Name(std::move(name)) {}
    void OnEnter() override { Write(Name + " enter"); }
    void Execute() override { Write(Name + " execute"); }
    void ExecuteLate() override { Write(Name + " late"); }
    void ExecuteFixed() override { Write(Name + " fixed"); }
    void OnExit() override { Write(Name + " exit"); }
    std::string Name;
    // Lets a test mark one object and later tell it from a fresh one of the same type.
    int Counter = 0;
};

class Idle final : public Named {
    FOX_INLINE_CLASS(Idle, "Tests.Idle", Named)
public:
    Idle() : Named("idle") {}
};

class Fire final : public Named {
    FOX_INLINE_CLASS(Fire, "Tests.Fire", Named)
public:
    Fire() : Named("fire") {}
};

// Fails on entry, to show what the machine holds when a change is interrupted halfway.
class Broken final : public Named {
    FOX_INLINE_CLASS(Broken, "Tests.Broken", Named)
public:
    Broken() : Named("broken") {}
    void OnEnter() override { throw std::runtime_error("enter"); }
};

// A transaction with a fixed time step, so the elapsed time after any number of late updates can
// be worked out by hand.
class Passage final : public TransactionState {
    FOX_INLINE_CLASS(Passage, "Tests.Passage", TransactionState)
public:
    // The end action captures `this` and reads _Name when called. It must not read it earlier,
    // because the base class is constructed before _Name is.
    Passage(std::string name, float duration, float delta)
        : TransactionState([this] { Write(_Name + " end"); }),
          _Name(std::move(name)),
          _Duration(duration),
          _Delta(delta) {}

protected:
    float Duration() const override { return _Duration; }
    float DeltaTime() const override { return _Delta; }
    // The direction has already been switched when this runs, so IsForward gives the new one.
    void OnToggle() override { Write(_Name + (IsForward() ? " forward" : " backward")); }
    void OnStateEnter() override { Write(_Name + " enter"); }
    void OnStateExit() override { Write(_Name + " exit"); }

private:
    std::string _Name;
    float _Duration;
    float _Delta;
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() { g_trace = &trace; }
    // The destructor body runs before the members are destroyed, so nothing can write to the trace
    // once it is gone.
    ~StateMachineTest() override { g_trace = nullptr; }

    // Subscriptions on entering and leaving exactly S that write into the trace.
    template <class S>
    void Watch(const std::string& name) {
        // The returned handle is not kept, and the subscription stays active without it. `name` is
        // copied because the callback runs after Watch has returned.
        machine.SubscribeToState<S>(CallbackType::OnEnter, [name](S&) { Write("on enter " + name); });
        machine.SubscribeToState<S>(CallbackType::OnExit, [name](S&) { Write("on exit " + name); });
    }

    Trace trace;
    DataStateMachine<IState> machine;
};

TEST_F(StateMachineTest, AChangeLeavesThenEntersWithItsCallbacksInOrder) {
    auto idle = std::make_shared<Idle>();
    auto fire = std::make_shared<Fire>();
    Watch<Idle>("idle");
    Watch<Fire>("fire");
    machine.ChangeState(idle);
    EXPECT_EQ(machine.PreviousState(), nullptr);
    trace.clear();
    machine.ChangeState(fire);
    // On leaving, the state acts before its callbacks; on entering, the callbacks come before the
    // state. Observers of an entry therefore run before the state's own OnEnter.
    EXPECT_EQ(trace, (Trace{"idle exit", "on exit idle", "on enter fire", "fire enter"}));
    EXPECT_EQ(machine.CurrentState(), fire);
    EXPECT_EQ(machine.GetCurrentState(), fire);
    EXPECT_EQ(machine.PreviousState(), idle);
    EXPECT_TRUE(machine.IsCurrentState<Fire>());
    EXPECT_TRUE(machine.IsCurrentState<Named>());  // a subclass counts
    EXPECT_FALSE(machine.IsCurrentState<Idle>());

    trace.clear();
    machine.ExecuteStateUpdate();
    machine.ExecuteFixedUpdate();
    machine.ExecuteLateUpdate();
    EXPECT_EQ(trace, (Trace{"fire execute", "fire fixed", "fire late"}));

    // Re-entering the current state leaves and enters it; it becomes its own previous state.
    trace.clear();
    machine.ChangeState(fire);
    EXPECT_EQ(trace, (Trace{"fire exit", "on exit fire", "on enter fire", "fire enter"}));
    EXPECT_EQ(machine.PreviousState(), fire);
}

TEST_F(StateMachineTest, NullAndSwitchToLastStateLeaveNoCurrentState) {
    machine.SwitchToLastState();  // before any change: nothing
    machine.ExecuteStateUpdate();
    EXPECT_TRUE(trace.empty());

    auto idle = std::make_shared<Idle>();
    machine.ChangeState(idle);
    // Idle was the first state, so the previous one is null. Switching back makes null current and
    // idle previous, after a normal exit.
    machine.SwitchToLastState();
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.PreviousState(), idle);
    EXPECT_FALSE(machine.IsCurrentState<Idle>());
    EXPECT_EQ(trace, (Trace{"idle enter", "idle exit"}));

    machine.ChangeState(idle);
    trace.clear();
    machine.ChangeState(nullptr);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(trace, (Trace{"idle exit"}));
}

TEST_F(StateMachineTest, SwitchToLastStateTwiceReturnsWithFullSteps) {
    auto idle = std::make_shared<Idle>();
    auto fire = std::make_shared<Fire>();
    machine.ChangeState(idle);
    machine.ChangeState(fire);
    trace.clear();
    // Each switch swaps current and previous. The first call goes from fire to idle and leaves
    // fire as previous, so the second call returns to it.
    machine.SwitchToLastState();
    machine.SwitchToLastState();
    EXPECT_EQ(trace, (Trace{"fire exit", "idle enter", "idle exit", "fire enter"}));
    EXPECT_EQ(machine.CurrentState(), fire);
}

TEST_F(StateMachineTest, TheCurrentTransactionIsOnlyToggled) {
    auto opening = std::make_shared<Passage>("opening", 1.0f, 0.25f);
    auto closing = std::make_shared<Passage>("closing", 1.0f, 0.25f);
    auto idle = std::make_shared<Idle>();
    machine.ChangeState(idle);
    trace.clear();
    machine.ChangeState(opening);
    // Entering a transaction also toggles it, which is why a forward line follows the enter line.
    EXPECT_EQ(trace, (Trace{"idle exit", "opening enter", "opening forward"}));
    EXPECT_TRUE(opening->IsForward());

    trace.clear();
    machine.ChangeState(opening);
    // Asking for the current transaction again reverses it with no exit or enter. As no change
    // took place, the previous state is still idle.
    EXPECT_EQ(trace, (Trace{"opening backward"}));
    EXPECT_EQ(machine.PreviousState(), idle);

    trace.clear();
    machine.ChangeState(closing);
    EXPECT_EQ(trace, (Trace{"opening exit", "closing enter", "closing forward"}));
}

TEST_F(StateMachineTest, ATransactionRunsItsPassageEitherWay) {
    auto passage = std::make_shared<Passage>("p", 0.5f, 0.25f);
    EXPECT_FALSE(passage->IsForward());
    machine.ChangeState(passage);  // entered at 0 (not yet forward), then toggled forward
    EXPECT_EQ(passage->Elapsed(), 0.0f);
    trace.clear();
    for (int i = 0; i < 4; ++i) machine.ExecuteLateUpdate();
    // 0.25, 0.5 (not past), 0.75 and 1.0 past the end: the end is called on every step.
    EXPECT_EQ(trace, (Trace{"p end", "p end"}));

    trace.clear();
    machine.ChangeState(passage);  // reversed: runs back from where it is
    // The run back starts at 1.0 and goes through 0.75, 0.5, 0.25 and 0 to -0.25. Zero itself is
    // not past the start, so only the fifth step calls the end.
    for (int i = 0; i < 5; ++i) machine.ExecuteLateUpdate();
    EXPECT_EQ(trace, (Trace{"p backward", "p end"}));
    machine.ChangeState(nullptr);
    // Leaving the state resets the elapsed time, so the next entry starts from 0 again.
    EXPECT_EQ(passage->Elapsed(), 0.0f);
}

TEST_F(StateMachineTest, BaseTypeSubscriptionsAreNotCalled) {
    // Idle derives from Named, yet this subscription stays silent. IsCurrentState does accept a
    // base type, so the two must not be treated as the same test.
    Watch<Named>("named");
    Watch<Idle>("idle");
    machine.ChangeState(std::make_shared<Idle>());
    machine.ChangeState(nullptr);
    EXPECT_EQ(trace, (Trace{"on enter idle", "idle enter", "idle exit", "on exit idle"}));
}

TEST_F(StateMachineTest, TheGenericChangeMakesANewObjectEachTime) {
    machine.ChangeState<Idle>();
    // Holding the first object keeps its address from being reused, so the later comparison of
    // pointers is meaningful.
    auto first = machine.CurrentState();
    static_cast<Idle&>(*first).Counter = 5;
    machine.ChangeState<Idle>();
    EXPECT_NE(machine.CurrentState(), first);
    EXPECT_EQ(static_cast<Idle&>(*machine.CurrentState()).Counter, 0);
    EXPECT_EQ(machine.PreviousState(), first);
}

TEST_F(StateMachineTest, AnEnterExceptionLeavesTheNewStateCurrent) {
    auto idle = std::make_shared<Idle>();
    auto broken = std::make_shared<Broken>();
    machine.ChangeState(idle);
    EXPECT_THROW(machine.ChangeState(broken), std::runtime_error);
    // The new state is made current before its OnEnter runs, and a failure there is not rolled
    // back. A caller that catches the exception finds the machine in the state that failed to
    // enter.
    EXPECT_EQ(machine.CurrentState(), broken);
    EXPECT_EQ(machine.PreviousState(), idle);
}

TEST(StateCallbacksProcessorTest, DisposalRemovesOneCallbackAndRemovalsDuringAnInvocationAreSkipped) {
    Trace trace;
    g_trace = &trace;
    StateCallbacksProcessor processor;
    // Declared ahead of the first subscription because that callback refers to it. It is filled in
    // before anything is invoked.
    std::shared_ptr<rt::IDisposable> second;
    auto first = processor.SubscribeToState<Idle>(CallbackType::OnEnter, [&](Idle&) {
        Write("first");
        second->Dispose();
    });
    second = processor.SubscribeToState<Idle>(CallbackType::OnEnter, [](Idle&) { Write("second"); });
    processor.SubscribeToState<Idle>(CallbackType::OnEnter, [](Idle& s) { Write("third " + s.Name); });
    processor.SubscribeToState<Idle>(CallbackType::OnExit, [](Idle&) { Write("exit"); });
    Idle idle;
    processor.InvokeCallBack(&idle, CallbackType::OnEnter);
    processor.InvokeCallBack(nullptr, CallbackType::OnEnter);
    // The second callback was removed while the list was being run and is skipped, but the third
    // is still reached. The call with a null state adds nothing.
    EXPECT_EQ(trace, (Trace{"first", "third idle"}));
    first->Dispose();
    // Disposing a handle again has no effect: the third callback remains, and the count for
    // OnEnter is 1.
    first->Dispose();
    EXPECT_EQ(processor.Count(rt::TypeOf<Idle>(), CallbackType::OnEnter), 1u);
    // The trace is a local variable here and no fixture clears the pointer, so it has to be done
    // by hand.
    g_trace = nullptr;

    // A handle that outlives its processor is harmless.
    std::shared_ptr<rt::IDisposable> orphan;
    {
        StateCallbacksProcessor gone;
        orphan = gone.SubscribeToState<Idle>(CallbackType::OnExit, [](Idle&) {});
    }
    orphan->Dispose();
}

TEST(BattleUIButtonStateTest, OnlyTheFrameStepRunsTheUpdateAction) {
    int runs = 0;
    auto count = [&runs] { ++runs; };
    CoolDawnState cooldown(count);
    EndCoolDawnState ended(count);
    NotAvailableState unavailable(count);
    // Built without an action, so running it must do nothing. That is why four Execute calls below
    // add up to three runs.
    NotAvailableState silent;
    for (IState* state : std::initializer_list<IState*>{&cooldown, &ended, &unavailable, &silent}) {
        state->OnEnter();
        state->ExecuteLate();
        state->ExecuteFixed();
        state->OnExit();
        EXPECT_EQ(runs, 0) << state->GetType().Name();
    }
    for (IState* state : std::initializer_list<IState*>{&cooldown, &ended, &unavailable, &silent})
        state->Execute();
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace fox::battle
