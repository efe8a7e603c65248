/*
 * Pins down when a reactive property notifies and in what order. A write is compared with the
 * stored value, and only a real change is stored and passed to the subscribers, in the order they
 * subscribed. The calls happen inside SetValue, so a subscriber that writes, unsubscribes or
 * throws does so in the middle of a notification. Several tests cover exactly those cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"

namespace fox::core {
namespace {

// Has an equality, so shared pointers to it are compared by index. Plain has none, so its pointers
// are compared by identity.
struct Layout {
    int index = 0;
    friend bool operator==(const Layout& a, const Layout& b) { return a.index == b.index; }
};
struct Plain {
    int index = 0;
};

TEST(ReactiveProperty, AnUnchangedValueCallsNobodyByTheValueTypesEquality) {
    ReactiveProperty<std::shared_ptr<Layout>> layout(std::make_shared<Layout>(Layout{1}));
    ReactiveProperty<std::shared_ptr<Plain>> plain;
    int layoutCalls = 0, plainCalls = 0;
    layout.OnChange += [&](std::shared_ptr<Layout>) { ++layoutCalls; };
    plain.OnChange += [&](std::shared_ptr<Plain>) { ++plainCalls; };

    auto equal = std::make_shared<Layout>(Layout{1});
    layout.SetValue(equal);  // another reference, equal by the record's equality
    EXPECT_EQ(layoutCalls, 0);
    // An equal write is dropped entirely: the property keeps the reference it had and does not
    // take the new one.
    EXPECT_NE(layout.Value(), equal);
    layout.SetValue(std::make_shared<Layout>(Layout{2}));
    // Going from 2 to null is a change, and null to null is not, so the calls total 2.
    layout.SetValue(nullptr);
    layout.SetValue(nullptr);
    EXPECT_EQ(layoutCalls, 2);

    plain.SetValue(nullptr);  // two nulls are equal
    auto a = std::make_shared<Plain>();
    plain.SetValue(a);
    plain.SetValue(a);
    plain.SetValue(std::make_shared<Plain>());  // without an equality, another reference is a change
    EXPECT_EQ(plainCalls, 2);
}

TEST(ReactiveProperty, TrueOnAFreshFlagCallsEachSubscriberOnceInOrder) {
    ReactiveProperty<bool> flag;
    std::vector<std::string> calls;
    flag.OnChange += [&](bool v) { calls.push_back("a" + std::to_string(v)); };
    flag.OnChange += [&](bool v) {
        EXPECT_TRUE(flag.Value());  // the new value is stored before anybody is told
        calls.push_back("b" + std::to_string(v));
    };
    flag.SetValue(true);
    flag.SetValue(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

// An object and method pair can be compared, so it can be removed by writing the same pair again.
struct Counter {
    int calls = 0;
    void Heard(int) { ++calls; }
};

TEST(ReactiveProperty, ACallbackSubscribedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    ReactiveProperty<int> count;
    Counter counter;
    count.OnChange += {&counter, &Counter::Heard};
    count.OnChange += {&counter, &Counter::Heard};
    count.SetValue(1);
    EXPECT_EQ(counter.calls, 2);
    // One removal takes away one of the two entries: 2 calls from the first write and 1 from the
    // second make 3.
    count.OnChange -= {&counter, &Counter::Heard};
    count.SetValue(2);
    EXPECT_EQ(counter.calls, 3);
    count.OnChange -= {&counter, &Counter::Heard};
    count.OnChange -= {&counter, &Counter::Heard};  // not there: nothing
    count.SetValue(3);
    EXPECT_EQ(counter.calls, 3);
}

TEST(ReactiveProperty, ASubscriberThatLeavesDuringItsCallIsFollowedByTheOthersAndNotCalledAgain) {
    ReactiveProperty<int> count;
    std::vector<std::string> calls;
    // Declared before it is assigned because the callback captures it by reference and resets it
    // from inside its own call.
    rt::ScopedSubscription self;
    self = count.OnChange.Subscribe([&](int) {
        calls.push_back("self");
        self.Reset();
    });
    count.OnChange += [&](int) { calls.push_back("later"); };
    count.SetValue(1);
    count.SetValue(2);
    // The first write reaches both subscribers even though the first one leaves midway. The second
    // write reaches only the later one.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "later", "later"}));
}

TEST(ReactiveProperty, AThrowingSubscriberStopsThatNotificationOnly) {
    ReactiveProperty<int> count;
    int later = 0;
    bool fail = true;
    count.OnChange += [&](int) {
        if (fail) throw std::runtime_error("broken");
    };
    count.OnChange += [&](int) { ++later; };
    // The exception leaves through SetValue and skips the remaining subscribers. All subscriptions
    // stay, so the next write reaches the later one again.
    EXPECT_THROW(count.SetValue(1), std::runtime_error);
    EXPECT_EQ(count.Value(), 1);  // stored all the same
    EXPECT_EQ(later, 0);
    fail = false;
    count.SetValue(2);
    EXPECT_EQ(later, 1);
}

TEST(ReactiveProperty, BuiltWithAValueAndACallbackItWaitsForTheFirstRealChange) {
    std::vector<int> heard;
    // The initial value counts as already known, so building the property calls nobody and writing
    // 5 again is no change.
    ReactiveProperty<int> count(5, [&](int v) { heard.push_back(v); });
    EXPECT_EQ(count.Value(), 5);
    count.SetValue(5);
    EXPECT_TRUE(heard.empty());
    count.SetValue(6);
    EXPECT_EQ(heard, std::vector<int>{6});
    // Without a starting value an int property holds 0, so writing 0 is silent and heard keeps its
    // single entry.
    ReactiveProperty<int> fresh([&](int v) { heard.push_back(v); });
    EXPECT_EQ(fresh.Value(), 0);
    fresh.SetValue(0);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(ReactiveProperty, ANestedWriteNotifiesAtOnceAndTheOuterNotificationGoesOnWithItsValue) {
    ReactiveProperty<int> count;
    std::vector<std::string> calls;
    count.OnChange += [&](int v) {
        calls.push_back("first " + std::to_string(v));
        if (v == 1) count.SetValue(2);
    };
    count.OnChange += [&](int v) { calls.push_back("second " + std::to_string(v)); };
    count.SetValue(1);
    // The write of 2 runs its whole notification inside the first subscriber's call. Then the
    // outer one resumes with the 1 it began with, so the second subscriber hears 1 last while
    // Value() is 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "second 2", "second 1"}));
    EXPECT_EQ(count.Value(), 2);
}

}  // namespace
}  // namespace fox::core
