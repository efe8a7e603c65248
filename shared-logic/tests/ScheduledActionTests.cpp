/*
 * Tests ScheduledAction, which queues calls and runs its subscribers later, when its caller raises
 * the execute event. Each test drives a small caller by hand: schedule, deliver or discard, then
 * count what ran and what is still pending. The caller's epoch ties a queued call to the command
 * that scheduled it, which is how a discard knows what to take back. The tests also cover nesting,
 * exceptions and lifetimes, where the order of steps matters most.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "shared-logic/base/ScheduledAction.h"

namespace fox::shared {
namespace {

// Stands in for the host of the actions. Actions built on it react to its two events, so Deliver
// and Discard reach every action still alive on the same caller.
class Caller : public IScheduledActionCaller {
public:
    rt::Event<>& OnExecuteScheduled() override { return chain_; }
    std::uint64_t SchedulingEpoch() const override { return epoch; }
    rt::Event<>& OnDiscardScheduled() override { return discard_; }
    void Deliver() { chain_.Invoke(); }
    void Discard() { discard_.Invoke(); }

    // Tests change this by hand to mark the start of another command; it must be set before
    // scheduling, since the calls belong to the epoch current at that moment.
    std::uint64_t epoch = 0;

private:
    rt::Event<> chain_;
    rt::Event<> discard_;
};

TEST(ScheduledActionTest, CallsWaitForTheDelivery) {
    Caller caller;
    ScheduledAction<> action(caller);
    int runs = 0;
    action.Subscribe([&] { ++runs; });
    action.Schedule();
    // Repeated calls without arguments are counted, not merged into one.
    action.Schedule();
    action.Schedule();
    EXPECT_EQ(runs, 0);
    caller.Deliver();
    EXPECT_EQ(runs, 3);
    caller.Deliver();
    EXPECT_EQ(runs, 3);
}

TEST(ScheduledActionTest, ASubscriberThatSchedulesAgainRunsInTheSamePass) {
    Caller caller;
    ScheduledAction<> action(caller);
    int runs = 0;
    action.Subscribe([&] {
        // The condition ends the chain after one extra run; the delivery goes on until the queue
        // is empty, so scheduling without a limit would keep it going.
        if (++runs == 1) action.Schedule();
    });
    action.Schedule();
    caller.Deliver();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(action.PendingCalls(), 0);
}

TEST(ScheduledActionTest, NestedDeliveryOfARunningActionDoesNothing) {
    Caller caller;
    ScheduledAction<int> first(caller);
    ScheduledAction<int> second(caller);
    std::vector<std::string> log;
    first.Subscribe([&](int v) {
        log.push_back("first " + std::to_string(v));
        second.Schedule(v * 10);
        caller.Deliver();  // `first` is running: only `second` delivers here
    });
    second.Subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
    first.Schedule(1);
    first.Schedule(2);
    caller.Deliver();
    // Call 1 logs, queues 10 and delivers it through the nested pass; then call 2 does the same
    // with 20. Had the nested pass entered the running action again, "first 2" would stand before
    // "second 10".
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 10", "first 2", "second 20"}));
}

TEST(ScheduledActionTest, ArgumentsArriveInSchedulingOrder) {
    Caller caller;
    ScheduledAction<std::string, int> gained(caller);
    std::vector<std::pair<std::string, int>> got;
    // Subscribers are looked up at delivery and not when scheduling, so this early call still
    // reaches the one added next.
    gained.Schedule("CURRENCY_SOFT", 5);  // before anyone subscribed
    gained.Subscribe([&](const std::string& id, const int& amount) { got.emplace_back(id, amount); });
    gained.Schedule("CURRENCY_HARD", -2);
    gained.Schedule("EXPERIENCE", 7);
    caller.Deliver();
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{
                       {"CURRENCY_SOFT", 5}, {"CURRENCY_HARD", -2}, {"EXPERIENCE", 7}}));
}

TEST(ScheduledActionTest, AFailingSubscriberDropsTheRestAndPropagates) {
    Caller caller;
    ScheduledAction<int> action(caller);
    std::vector<int> seen;
    action.Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) throw std::runtime_error("boom");
    });
    action.Schedule(1);
    action.Schedule(2);
    action.Schedule(3);
    // The exception passes through the delivery to whoever started it. Calls 2 and 3 are dropped
    // with it, so the next delivery does not resume them.
    EXPECT_THROW(caller.Deliver(), std::runtime_error);
    EXPECT_EQ(action.PendingCalls(), 0u);
    caller.Deliver();
    EXPECT_EQ(seen, std::vector<int>{1});
    action.Schedule(4);
    caller.Deliver();  // not stuck in the running state
    EXPECT_EQ(seen, (std::vector<int>{1, 4}));
}

TEST(ScheduledActionTest, UnsubscribedDuringDeliveryIsNotCalledAgain) {
    Caller caller;
    ScheduledAction<> action(caller);
    int b_runs = 0;
    rt::Subscription b;
    // Captures the subscription by reference because it is assigned just after this; the lambda
    // reads it at delivery, when it is filled in.
    action.Subscribe([&] { action.Unsubscribe(b); });
    b = action.Subscribe([&] { ++b_runs; });
    action.Schedule();
    action.Schedule();
    caller.Deliver();
    EXPECT_EQ(b_runs, 1);  // still in the list the first call started with, gone for the second
}

TEST(ScheduledActionTest, AnActionDestroyedBeforeItsCallerIsSkipped) {
    Caller caller;
    // Declared outside the inner scope so that it outlives the action and can show whether a call
    // ran.
    int runs = 0;
    {
        ScheduledAction<> gone(caller);
        gone.Subscribe([&] { ++runs; });
        // The action dies with this call still queued while the caller lives on, so it has to
        // leave the caller's events when it is destroyed.
        gone.Schedule();
    }
    caller.Deliver();
    EXPECT_EQ(runs, 0);
}

// A failed command takes back what it scheduled, and only that.
TEST(ScheduledActionTest, ADiscardDropsTheCallsOfTheRunningCommandOnly) {
    Caller caller;
    ScheduledAction<int> numbers(caller);
    ScheduledAction<> counter(caller);
    caller.epoch = 1;
    numbers.Schedule(1);
    counter.Schedule();
    caller.epoch = 2;
    numbers.Schedule(2);
    numbers.Schedule(3);
    counter.Schedule();
    // Drops calls 2 and 3 and the second count, all made in epoch 2. The call from epoch 1 stays
    // in each action, as that command had already succeeded.
    caller.Discard();
    EXPECT_EQ(numbers.PendingCalls(), 1u);
    EXPECT_EQ(counter.PendingCalls(), 1);
    // Repeating the discard in the same epoch must not eat into the older calls.
    caller.Discard();
    EXPECT_EQ(numbers.PendingCalls(), 1u);
    caller.epoch = 3;
    caller.Discard();  // nothing scheduled in this command
    EXPECT_EQ(numbers.PendingCalls(), 1u);
    std::vector<int> got;
    numbers.Subscribe([&](const int& n) { got.push_back(n); });
    caller.Deliver();
    EXPECT_EQ(got, std::vector<int>{1});
    // After a delivery in the same command, a discard cannot grow the queue back.
    numbers.Schedule(4);
    caller.Deliver();
    caller.Discard();
    EXPECT_EQ(numbers.PendingCalls(), 0u);
}

}  // namespace
}  // namespace fox::shared
