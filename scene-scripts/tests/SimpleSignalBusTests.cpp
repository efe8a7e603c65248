/*
 * Checks how a process-wide signal bus picks the listeners for a fired signal. Small listener
 * classes write down what they hear, and the tests compare those records after firing signals by
 * value. Matching follows the signal's runtime type, so a listener for a base also hears what
 * derives from it. Because the bus outlives a test, subscriptions are undone either by a scope
 * guard or by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "scene-scripts/signals/SimpleSignalBus.h"

namespace fox::scenescripts {
namespace {

using Heard = std::vector<std::string>;

struct Ping {
    FOX_INLINE_STRUCT(Ping, "Tests.Ping")
    int n = 0;
};

struct Pong {
    FOX_INLINE_STRUCT(Pong, "Tests.Pong")
};

class Hit : public rt::Object {
    FOX_INLINE_CLASS(Hit, "Tests.Hit", rt::Object)
public:
    std::string what = "hit";
};

class Headshot final : public Hit {
    FOX_INLINE_CLASS(Headshot, "Tests.Headshot", Hit)
};

// Takes two unrelated signal types through overloads of OnSignal; a single subscription covers
// both.
class PingPongListener final : public rt::Object, public ISignalListener<Ping>, public ISignalListener<Pong> {
    FOX_INLINE_CLASS(PingPongListener, "Tests.PingPongListener", rt::Object, ISignalListener<Ping>,
                     ISignalListener<Pong>)
public:
    Heard heard;
    void OnSignal(const Ping& signal) override { heard.push_back("ping " + std::to_string(signal.n)); }
    void OnSignal(const Pong&) override { heard.push_back("pong"); }
};

class HitListener final : public rt::Object, public ISignalListener<Hit> {
    FOX_INLINE_CLASS(HitListener, "Tests.HitListener", rt::Object, ISignalListener<Hit>)
public:
    Heard heard;
    bool fail = false;
    void OnSignal(const Hit& signal) override {
        // Throws before recording, so a failed delivery leaves the record as it was.
        if (fail) throw std::runtime_error("listener failed");
        // Adds the runtime type to the text, so a derived signal that arrives through its base
        // shows up as "hit as Headshot".
        heard.push_back(signal.what + " as " + signal.GetType().Name());
    }
};

class HeadshotListener final : public rt::Object, public ISignalListener<Headshot> {
    FOX_INLINE_CLASS(HeadshotListener, "Tests.HeadshotListener", rt::Object, ISignalListener<Headshot>)
public:
    Heard heard;
    void OnSignal(const Headshot&) override { heard.push_back("headshot"); }
};

// Leaves the process-wide bus as it found it.
class Subscribed {
public:
    // Keeps a reference, so the listener has to be declared before its guard. Locals are destroyed
    // in reverse order, and the listener is then taken off the bus while it still exists.
    explicit Subscribed(ISignalListener<>& listener) : listener_(listener) {
        SimpleSignalBus::Subscribe(listener);
    }
    ~Subscribed() { SimpleSignalBus::UnSubscribe(listener_); }
    // A copy would unsubscribe the same listener a second time.
    Subscribed(const Subscribed&) = delete;
    Subscribed& operator=(const Subscribed&) = delete;

private:
    ISignalListener<>& listener_;
};

TEST(SimpleSignalBusTest, EachTypeReachesOnlyItsOwnHandlerAndAnUnheardTypeNobody) {
    PingPongListener both;
    Subscribed s(both);
    SimpleSignalBus::Fire(Ping{3});
    SimpleSignalBus::Fire(Pong{});
    // The listener has no handler for this type, so its record stays at two entries.
    SimpleSignalBus::Fire(Hit{});
    EXPECT_EQ(both.heard, (Heard{"ping 3", "pong"}));
}

TEST(SimpleSignalBusTest, AListenerForABaseTypeHearsItsDerivedSignalsButNotTheOtherWayRound) {
    HitListener hits;
    HeadshotListener headshots;
    Subscribed a(hits);
    Subscribed b(headshots);
    SimpleSignalBus::Fire(Headshot{});
    SimpleSignalBus::Fire(Hit{});
    EXPECT_EQ(hits.heard, (Heard{"hit as Headshot", "hit as Hit"}));
    EXPECT_EQ(headshots.heard, (Heard{"headshot"}));
}

TEST(SimpleSignalBusTest, SubscriptionsCountTwiceUntilUnsubscribedAndAThrowEndsTheFire) {
    HitListener first;
    HitListener second;
    // The shared bus may already hold other listeners, so the end is compared with this count and
    // not with zero.
    const std::size_t before = SimpleSignalBus::Count();
    SimpleSignalBus::Subscribe(first);
    SimpleSignalBus::Subscribe(first);
    Subscribed s(second);
    SimpleSignalBus::Fire(Hit{});
    EXPECT_EQ(first.heard.size(), 2u);
    // Takes away one of the two entries, so the next fire adds one more to the two already heard.
    SimpleSignalBus::UnSubscribe(first);
    SimpleSignalBus::Fire(Hit{});
    EXPECT_EQ(first.heard.size(), 3u);
    EXPECT_EQ(second.heard.size(), 2u);

    first.fail = true;
    // The first listener was subscribed ahead of the second and is called ahead of it, so its
    // throw keeps this signal from the second, which stays at 2.
    EXPECT_THROW(SimpleSignalBus::Fire(Hit{}), std::runtime_error);
    EXPECT_EQ(second.heard.size(), 2u) << "the walk ended at the throw";
    // Done by hand because this listener has no guard; its remaining entry would otherwise refer
    // to a local that is gone.
    SimpleSignalBus::UnSubscribe(first);
    EXPECT_EQ(SimpleSignalBus::Count(), before + 1) << "only the guarded one is left";
}

}  // namespace
}  // namespace fox::scenescripts
