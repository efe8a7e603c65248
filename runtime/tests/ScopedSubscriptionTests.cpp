/*
 * Checks how long an event handler stays linked when a ScopedSubscription holds it: until the
 * handle is reset or destroyed, or the event itself is gone. Handlers append a letter and the
 * invoked value to a shared vector, so one comparison shows who ran, in which order and for which
 * Invoke. Further tests end links during an invocation, end them as a group, and move or copy the
 * event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"

namespace fox::rt {
namespace {

// An owner on the heap, so that a call after its destruction is a use after free under ASan.
struct Listener {
    Listener(std::string n, std::vector<std::string>* c) : name(std::move(n)), calls(c) {}

    std::string name;
    // Not owned: the vector must outlive the listener, whose handler writes to it.
    std::vector<std::string>* calls;
    // Ends the listener's links when it is destroyed. As the last member it goes first, while name
    // is still alive.
    ScopedSubscriptions links;

    void OnValue(int v) { calls->push_back(name + std::to_string(v)); }
};

TEST(ScopedSubscriptionTest, TheLinkLastsAsLongAsItsHandle) {
    Event<int> ev;
    std::vector<std::string> calls;
    Listener a{"a", &calls};
    ScopedSubscription link = ev.Subscribe<&Listener::OnValue>(&a);
    EXPECT_TRUE(link);
    ev.Invoke(1);

    ScopedSubscription moved = std::move(link);
    EXPECT_FALSE(link);  // NOLINT(bugprone-use-after-move): a moved-from handle is empty
    link.Reset();        // and ending it ends nothing
    ev.Invoke(2);

    moved.Reset();
    EXPECT_FALSE(moved);
    ev.Invoke(3);
    {
        ScopedSubscription scoped = ev.Subscribe([&](int v) { calls.push_back("l" + std::to_string(v)); });
        ev.Invoke(4);
    }
    // The lambda's handle died with the scope, so 5 reaches no handler, just as 3 did.
    ev.Invoke(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "l4"}));
    EXPECT_TRUE(ev.Empty());
}

TEST(ScopedSubscriptionTest, AHandleMayOutliveItsSource) {
    ScopedSubscriptions links;
    {
        Event<> ev;
        links += ev.Subscribe([] {});
        links += ev.Subscribe([] {});
    }
    // The group still counts handles whose event is gone, although such a handle tests false by
    // itself, as link does below.
    EXPECT_EQ(links.Count(), 2u);
    links.Reset();  // the source is gone: nothing to do, nothing touched
    EXPECT_TRUE(links.Empty());

    auto ev = std::make_unique<Event<>>();
    ScopedSubscription link = ev->Subscribe([] {});
    ev.reset();
    EXPECT_FALSE(link);
}

// The first handler ends the second one's link during an invocation.
struct EndDuringInvoke : ::testing::TestWithParam<bool> {};

// Invoke(1) runs over a snapshot of the handlers, so b still gets its call after a mere Reset.
// Once the owner is destroyed, b must be skipped even in that snapshot, because its handler would
// use a dead object.
TEST_P(EndDuringInvoke, ResetStillRunsInTheSnapshotButADestroyedOwnerNever) {
    const bool destroy = GetParam();
    Event<int> ev;
    std::vector<std::string> calls;
    auto second = std::make_unique<Listener>("b", &calls);
    ScopedSubscription first = ev.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        if (destroy) {
            // Runs again in Invoke(2), when second is already null; resetting an empty unique_ptr
            // does nothing.
            second.reset();
        } else {
            second->links.Reset();
        }
    });
    second->links += ev.Subscribe<&Listener::OnValue>(second.get());
    ev.Invoke(1);
    ev.Invoke(2);
    std::vector<std::string> expected =
        destroy ? std::vector<std::string>{"a1", "a2"} : std::vector<std::string>{"a1", "b1", "a2"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(ev.Count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndDuringInvoke, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "OwnerDestroyed" : "Reset");
});

TEST(ScopedSubscriptionTest, AGroupEndsItsLinksTogetherAndOnlyThose) {
    Event<int> ev;
    std::vector<std::string> calls;
    Listener a{"a", &calls};
    // Add returns a plain Subscription, which belongs to no group. That Remove still finds it at
    // the end proves that resetting the links left it alone.
    Subscription plain = ev.Add([&](int v) { calls.push_back("p" + std::to_string(v)); });
    a.links += ev.Subscribe<&Listener::OnValue>(&a);
    a.links += ev.Subscribe([&](int v) { calls.push_back("x" + std::to_string(v)); });
    ev.Invoke(1);
    a.links.Reset();
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"p1", "a1", "x1", "p2"}));
    EXPECT_TRUE(ev.Remove(plain));
}

TEST(ScopedSubscriptionTest, AMoveCarriesTheLinksAndACopyTakesOnlyPlainHandlers) {
    std::vector<std::string> calls;
    auto owner = std::make_unique<Listener>("a", &calls);
    Event<int> original;
    original.Add([&](int v) { calls.push_back("p" + std::to_string(v)); });
    owner->links += original.Subscribe<&Listener::OnValue>(owner.get());

    // The copy gets p alone, while the move takes p and a together, so Invoke(1) logs one call and
    // Invoke(2) logs two.
    Event<int> copy = original;
    Event<int> moved = std::move(original);
    copy.Invoke(1);
    moved.Invoke(2);
    owner.reset();  // its link follows the handlers into `moved`
    moved.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"p1", "p2", "a2", "p3"}));
    EXPECT_EQ(moved.Count(), 1u);

    Event<int> assigned;
    ScopedSubscription link = assigned.Subscribe([&](int) { calls.push_back("replaced"); });
    assigned = copy;  // the linked handler is replaced, and its handle names nothing now
    EXPECT_FALSE(link);
    // Must not touch the plain handler that came in with the assignment, so the count stays at
    // one.
    link.Reset();
    EXPECT_EQ(assigned.Count(), 1u);
}

}  // namespace
}  // namespace fox::rt
