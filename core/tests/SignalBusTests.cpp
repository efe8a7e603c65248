/*
 * Checks how SignalBus delivers signals: the order of calls, copying or sharing, matching by exact
 * type, and what happens when subscriptions change while a signal is being fired. FireSignal walks
 * the live list, so a removal shifts the entries still to come, while FireSignalSafe walks a copy
 * taken at the start. A subscription ends by its identifier or through a scoped handle. Callbacks
 * append to a list whose contents and order are then compared, and several tests run both kinds of
 * fire to show where they agree or differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/di/Container.h"
#include "core/signals/SignalBus.h"
#include "runtime/Nullable.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {
namespace {

struct JumpSignal {
    FOX_INLINE_STRUCT(JumpSignal, "Test.Signals.JumpSignal")
    int height = 0;
};

struct OtherSignal {
    FOX_INLINE_STRUCT(OtherSignal, "Test.Signals.OtherSignal")
};

// Signals derived from rt::Object travel as a shared_ptr, unlike the plain structs above, which
// travel by value.
class BaseClassSignal : public rt::Object {
    FOX_INLINE_CLASS(BaseClassSignal, "Test.Signals.BaseClassSignal", rt::Object)
public:
    int value = 0;
};

class DerivedClassSignal : public BaseClassSignal {
    FOX_INLINE_CLASS(DerivedClassSignal, "Test.Signals.DerivedClassSignal", BaseClassSignal)
};

// Subscribers that record, by name, who was called.
struct Recorder {
    std::vector<std::string> calls;
    SignalBus bus;
    // Distinct identifiers.
    int a = 0, b = 0, c = 0, d = 0;

    // id serves only as the key for removal; the identifiers all hold 0, so only their addresses
    // tell them apart. The closure copies the name but keeps a pointer to this Recorder, which
    // must therefore stay in place while its bus can fire.
    void Add(const std::string& name, const int* id) {
        bus.Subscribe<JumpSignal>([this, name](const JumpSignal&) { calls.push_back(name); }, id);
    }
};

TEST(SignalBusTest, FiringWithoutSubscribersDoesNothing) {
    SignalBus bus;
    bus.FireSignal(JumpSignal{});
    bus.FireSignalSafe(JumpSignal{});
    int id = 0;
    bus.Subscribe<JumpSignal>([](const JumpSignal&) { FAIL(); }, &id);
    bus.UnSubscribe<JumpSignal>(&id);
    bus.FireSignal(JumpSignal{});  // the list stays, empty
    EXPECT_EQ(bus.SubscriptionCount<JumpSignal>(), 0u);
}

TEST(SignalBusTest, SubscribersAreCalledInSubscriptionOrderWithDuplicates) {
    Recorder r;
    r.Add("A", &r.a);
    r.Add("B", &r.b);
    r.Add("C", &r.c);
    // The same name and identifier once more: the bus does not merge subscriptions, so A is called
    // twice.
    r.Add("A", &r.a);
    r.bus.FireSignal(JumpSignal{});
    EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B", "C", "A"}));
}

TEST(SignalBusTest, ValueSignalsAreCopiesAndClassSignalsShared) {
    SignalBus bus;
    int id = 0;
    std::vector<int> seen;
    bus.Subscribe<JumpSignal>(
        [&seen](JumpSignal s) {  // takes its own copy
            s.height += 100;
            seen.push_back(s.height);
        },
        &id);
    bus.Subscribe<JumpSignal>([&seen](const JumpSignal& s) { seen.push_back(s.height); }, &id);
    JumpSignal jump{.height = 3};
    bus.FireSignal(jump);
    // The first subscriber changed its copy from 3 to 103; the second still sees the 3 that was
    // sent.
    EXPECT_EQ(seen, (std::vector<int>{103, 3}));

    auto signal = std::make_shared<BaseClassSignal>();
    // Subscribers and sender share one object, so this increment is seen by the next callback and
    // by the test itself.
    bus.Subscribe<BaseClassSignal>([](const std::shared_ptr<BaseClassSignal>& s) { s->value++; }, &id);
    bus.Subscribe<BaseClassSignal>(
        [&seen](const std::shared_ptr<BaseClassSignal>& s) { seen.push_back(s->value); }, &id);
    bus.FireSignal(signal);
    EXPECT_EQ(signal->value, 1);
    EXPECT_EQ(seen.back(), 1);
}

TEST(SignalBusTest, ASubscriptionAddedDuringAFireIsCalledFromTheNextFire) {
    for (bool safe : {false, true}) {
        Recorder r;
        // Limits A to a single added subscription, so the second fire meets exactly one New.
        bool added = false;
        r.bus.Subscribe<JumpSignal>(
            [&](const JumpSignal&) {
                r.calls.push_back("A");
                if (!added) {
                    added = true;
                    r.Add("New", &r.d);
                }
            },
            &r.a);
        safe ? r.bus.FireSignalSafe(JumpSignal{}) : r.bus.FireSignal(JumpSignal{});
        // The live walk also stops at the number of entries it started with, so an entry appended
        // during the fire has to wait.
        EXPECT_EQ(r.calls, std::vector<std::string>{"A"}) << "safe=" << safe;
        safe ? r.bus.FireSignalSafe(JumpSignal{}) : r.bus.FireSignal(JumpSignal{});
        EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "A", "New"})) << "safe=" << safe;
    }
}

// A's callback subscribes a signal type the bus has no list for yet, which moves the bus's lists:
// the fire still reaches B, and the new type is fired as any other.
template <class Fired, class Added>
void CheckNewTypeSubscribedDuringFire(bool safe) {
    SignalBus bus;
    std::vector<std::string> calls;
    int a = 0, b = 0;
    bus.Subscribe<Fired>(
        [&](const Fired&) {
            calls.push_back("A");
            // Fired is sent once, so this runs once and a single Added subscription exists when
            // Added is fired below.
            bus.Subscribe<Added>([&](const Added&) { calls.push_back("Added"); }, &a);
        },
        &a);
    bus.Subscribe<Fired>([&](const Fired&) { calls.push_back("B"); }, &b);
    safe ? bus.FireSignalSafe(Fired{}) : bus.FireSignal(Fired{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"})) << "safe=" << safe;
    bus.FireSignal(Added{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "Added"})) << "safe=" << safe;
}

TEST(SignalBusTest, ASubscriptionToANewTypeDuringAFireKeepsTheFireGoing) {
    // The added type is the one past the fired type's list.
    const bool jumpFirst = SignalTypeIndex::Of<JumpSignal>() < SignalTypeIndex::Of<OtherSignal>();
    for (bool safe : {false, true}) {
        // The type with the lower index is passed as the fired one, so that the added type lies
        // beyond it. The order of the two indexes is read at run time, since nothing here fixes
        // it.
        if (jumpFirst) {
            CheckNewTypeSubscribedDuringFire<JumpSignal, OtherSignal>(safe);
        } else {
            CheckNewTypeSubscribedDuringFire<OtherSignal, JumpSignal>(safe);
        }
    }
}

// A's callback unsubscribes A (and, when `then_add`, subscribes D) during the fire.
struct UnsubscribeDuringFire : ::testing::TestWithParam<std::tuple<bool, bool>> {};

// The live walk goes by index up to the count at its start, 3 here. A at index 0 removes itself,
// so B moves to 0 and C to 1; index 1 then calls C and B is skipped. Index 2 is past the end and
// throws, unless D was appended and now stands there. The copy still holds A, B and C, so it calls
// all three and leaves D out.
TEST_P(UnsubscribeDuringFire, LiveWalkSkipsAndMayRunOutWhileTheCopyCallsEveryone) {
    auto [safe, then_add] = GetParam();
    Recorder r;
    r.bus.Subscribe<JumpSignal>(
        [&r, then_add = then_add](const JumpSignal&) {
            r.calls.push_back("A");
            r.bus.UnSubscribe<JumpSignal>(&r.a);
            if (then_add) r.Add("D", &r.d);
        },
        &r.a);
    r.Add("B", &r.b);
    r.Add("C", &r.c);

    std::vector<std::string> expected;
    bool throws = false;
    if (safe) {
        expected = {"A", "B", "C"};
    } else if (then_add) {
        expected = {"A", "C", "D"};
    } else {
        expected = {"A", "C"};
        throws = true;
    }
    auto fire = [&] { safe ? r.bus.FireSignalSafe(JumpSignal{}) : r.bus.FireSignal(JumpSignal{}); };
    if (throws) {
        EXPECT_THROW(fire(), std::out_of_range);
    } else {
        EXPECT_NO_THROW(fire());
    }
    EXPECT_EQ(r.calls, expected);
}

// Builds a readable test name from the two flags: (true, false) becomes SafeOnly and (false, true)
// becomes LiveThenSubscribeD. The names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Modes, UnsubscribeDuringFire,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Safe" : "Live") +
                                    (std::get<1>(info.param) ? "ThenSubscribeD" : "Only");
                         });

TEST(SignalBusTest, ACallbackThatRemovesItselfStaysAliveUntilItReturns) {
    SignalBus bus;
    int id = 0;
    auto state = std::make_shared<std::vector<int>>();
    bus.Subscribe<JumpSignal>(
        [&bus, &id, state](const JumpSignal& s) {
            // This takes away the entry whose closure is running, so the bus itself has to keep
            // the callback alive until it returns.
            bus.UnSubscribeFromAll(&id);
            state->push_back(s.height);  // the closure (and `state`) must still be alive here
        },
        &id);
    std::weak_ptr<std::vector<int>> watch = state;
    // From here on the subscribed closure is the only owner, so watch expires exactly when the bus
    // lets go of it.
    state.reset();
    // With a single subscriber the walk ends after index 0, so the removal does not make it run
    // past the end.
    bus.FireSignal(JumpSignal{.height = 7});
    EXPECT_TRUE(watch.expired());  // released once the fire ended
}

TEST(SignalBusTest, OnlySubscribersOfTheExactTypeAreCalled) {
    SignalBus bus;
    int id = 0;
    std::vector<std::string> calls;
    bus.Subscribe<BaseClassSignal>(
        [&calls](const std::shared_ptr<BaseClassSignal>&) { calls.push_back("base"); }, &id);
    bus.Subscribe<DerivedClassSignal>(
        [&calls](const std::shared_ptr<DerivedClassSignal>& s) { calls.push_back(s ? "derived" : "null"); },
        &id);
    // A dynamic subscription stands in the same list as the typed ones for that type, so it is
    // called in its turn, after "derived".
    bus.SubscribeDynamic([&calls](const ObjectPtr& o) { calls.push_back("dynamic " + o->GetType().Name()); },
                         rt::TypeOf<DerivedClassSignal>(), &id);

    // Delivery does not climb the class hierarchy: the subscriber of the base type is not called
    // for a derived signal.
    bus.FireSignal(std::make_shared<DerivedClassSignal>());
    EXPECT_EQ(calls, (std::vector<std::string>{"derived", "dynamic DerivedClassSignal"}));

    calls.clear();
    ObjectPtr as_object = std::make_shared<DerivedClassSignal>();
    // The static type is only ObjectPtr, so the list is chosen by the object's type at run time.
    bus.FireDynamicSignal(as_object);
    EXPECT_EQ(calls, (std::vector<std::string>{"derived", "dynamic DerivedClassSignal"}));

    calls.clear();
    // Here the template argument chooses the list, although the object is a DerivedClassSignal.
    bus.FireSignal<BaseClassSignal>(std::make_shared<DerivedClassSignal>());  // named as the base
    EXPECT_EQ(calls, std::vector<std::string>{"base"});
}

TEST(SignalBusTest, SubscribeDynamicRejectsValueRecords) {
    SignalBus bus;
    // A plain struct cannot be passed as an ObjectPtr, so the bus refuses the subscription itself
    // and does not wait for a fire.
    EXPECT_THROW(bus.SubscribeDynamic([](const ObjectPtr&) {}, rt::TypeOf<JumpSignal>(), nullptr),
                 std::invalid_argument);
}

// Puts the level in front of each message, so that a test can tell which method was used as well
// as what was written.
struct LevelRecordingLogger : rt::Object, ILogger {
    FOX_INLINE_CLASS(LevelRecordingLogger, "Test.Signals.LevelRecordingLogger", rt::Object, ILogger)
public:
    void Log(std::string_view m) override { lines.push_back("log " + std::string(m)); }
    void LogError(std::string_view m) override { lines.push_back("error " + std::string(m)); }
    void LogWarning(std::string_view m) override { lines.push_back("warning " + std::string(m)); }
    std::vector<std::string> lines;
};

TEST(SignalBusTest, ANullDynamicSignalIsLoggedAndFiresNothing) {
    Container c;
    auto logger = std::make_shared<LevelRecordingLogger>();
    c.RegisterInstance<ILogger>(logger).RegisterSingleton<SignalBus>();
    // The bus receives its logger by injection, so it has to come from the container; the one
    // built directly below has none.
    auto bus = c.Resolve<SignalBus>();
    bus->FireDynamicSignal(nullptr);
    EXPECT_EQ(logger->lines, std::vector<std::string>{"error Signal is null!"});

    SignalBus plain;  // no logger: nothing to write to, and no crash
    plain.FireDynamicSignal(nullptr);
}

TEST(SignalBusTest, IdentifiersCompareByIdentityOfTheWholeSubscriber) {
    // The virtual destructors make both bases polymorphic; without that, the complete object could
    // not be found from a pointer to one of its bases.
    struct IFirst {
        virtual ~IFirst() = default;
    };
    struct ISecond {
        virtual ~ISecond() = default;
    };
    struct Subscriber : IFirst, ISecond {};

    Recorder r;
    Subscriber s;
    int equal_a = r.a;  // equal value, other object
    // The ISecond part of s lies at another address than its IFirst part. Comparing raw pointers
    // would therefore miss this entry when it is removed through IFirst below.
    r.bus.Subscribe<JumpSignal>([&r](const JumpSignal&) { r.calls.push_back("S"); },
                                static_cast<ISecond*>(&s));
    r.Add("A", &r.a);
    r.Add("B", &r.b);
    // The same identifier under a second signal type, so UnSubscribeFromAll has to clear more than
    // one list.
    r.bus.Subscribe<OtherSignal>([&r](const OtherSignal&) { r.calls.push_back("A-other"); }, &r.a);

    // Only the value matches, not the address, so nothing is removed.
    r.bus.UnSubscribe<JumpSignal>(&equal_a);
    r.bus.FireSignal(JumpSignal{});
    EXPECT_EQ(r.calls, (std::vector<std::string>{"S", "A", "B"}));

    r.calls.clear();
    r.bus.UnSubscribeFromAll(static_cast<IFirst*>(&s));  // the same object through another base
    r.bus.UnSubscribeFromAll(&r.a);
    r.bus.FireSignal(JumpSignal{});
    r.bus.FireSignal(OtherSignal{});
    EXPECT_EQ(r.calls, std::vector<std::string>{"B"});
}

TEST(SignalBusTest, AnErrorInACallbackLeavesTheFireAndReachesTheSender) {
    for (bool safe : {false, true}) {
        Recorder r;
        r.Add("A", &r.a);
        r.bus.Subscribe<JumpSignal>([](const JumpSignal&) { throw std::runtime_error("second fails"); },
                                    &r.b);
        r.Add("C", &r.c);
        auto fire = [&] { safe ? r.bus.FireSignalSafe(JumpSignal{}) : r.bus.FireSignal(JumpSignal{}); };
        EXPECT_THROW(fire(), std::runtime_error);
        // The error ends the fire at the second subscriber, so C is not reached even when the bus
        // walks a copy.
        EXPECT_EQ(r.calls, std::vector<std::string>{"A"});

        // The bus is whole afterwards: removals are immediate again and later fires run.
        r.bus.UnSubscribe<JumpSignal>(&r.b);
        r.calls.clear();
        fire();
        EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "C"}));
    }
}

TEST(SignalBusTest, NestedFiresOfBothKindsKeepTheirOwnCopies) {
    SignalBus bus;
    int outer = 0, inner = 0;
    std::vector<std::string> calls;
    bus.Subscribe<OtherSignal>(
        [&](const OtherSignal&) {
            calls.push_back("inner");
            // Changes the list of OtherSignal while the outer fire of JumpSignal is still walking
            // its own copy.
            bus.UnSubscribe<OtherSignal>(&inner);
        },
        &inner);
    bus.Subscribe<JumpSignal>(
        [&](const JumpSignal& s) {
            calls.push_back("outer " + std::to_string(s.height));
            // Height 0 marks the outermost fire. The nested JumpSignal carries 1 and fires nothing
            // further, which ends the recursion after one level.
            if (s.height == 0) bus.FireSignalSafe(OtherSignal{});
            if (s.height == 0) bus.FireSignalSafe(JumpSignal{.height = 1});
        },
        &outer);
    bus.FireSignalSafe(JumpSignal{});
    EXPECT_EQ(calls, (std::vector<std::string>{"outer 0", "inner", "outer 1"}));
}

TEST(SignalBusTest, SendersMayHoldTheNarrowInterface) {
    SignalBus bus;
    int id = 0, got = 0;
    bus.Subscribe<JumpSignal>([&got](const JumpSignal& s) { got = s.height; }, &id);
    IFireSignal& sender = bus;
    sender.FireSignal(JumpSignal{.height = 5});
    EXPECT_EQ(got, 5);
}

// An owner on the heap that connects its member functions, so that a call after its destruction is
// a use after free under ASan.
struct Jumper {
    Jumper(std::string n, std::vector<std::string>* c) : name(std::move(n)), calls(c) {}

    std::string name;
    std::vector<std::string>* calls;
    // Declared last and so destroyed first: the subscriptions end while the name that the
    // callbacks use still exists.
    rt::ScopedSubscriptions links;

    void OnJump(const JumpSignal& s) { calls->push_back(name + " jump " + std::to_string(s.height)); }
    void OnShared(const std::shared_ptr<BaseClassSignal>& s) {
        calls->push_back(name + " base " + std::to_string(s->value));
    }
    // Takes the record by reference where OnShared takes the pointer, so the bus must dereference
    // the signal before the call.
    void OnRecord(const DerivedClassSignal& s) {
        calls->push_back(name + " derived " + std::to_string(s.value));
    }
    // Has no parameter from which the signal type could be read, so Subscribe must be given the
    // type explicitly.
    void OnOther() { calls->push_back(name + " other"); }
};

TEST(SignalBusTest, MemberFunctionsConnectToTheSignalTheyTakeForAsLongAsTheHandle) {
    SignalBus bus;
    std::vector<std::string> calls;
    Jumper j{"J", &calls};
    // The signal type is taken from the member function's parameter, and the object serves as the
    // identifier.
    j.links += bus.Subscribe<&Jumper::OnJump>(&j);
    j.links += bus.Subscribe<&Jumper::OnShared>(&j);
    j.links += bus.Subscribe<&Jumper::OnRecord>(&j);
    j.links += bus.Subscribe<OtherSignal, &Jumper::OnOther>(&j);
    auto fire_all = [&] {
        auto base = std::make_shared<BaseClassSignal>();
        base->value = 2;
        auto derived = std::make_shared<DerivedClassSignal>();
        derived->value = 3;
        bus.FireSignal(JumpSignal{.height = 1});
        bus.FireSignal(base);
        bus.FireSignal(derived);
        bus.FireSignal(OtherSignal{});
    };
    fire_all();
    EXPECT_EQ(calls, (std::vector<std::string>{"J jump 1", "J base 2", "J derived 3", "J other"}));
    // OnRecord needs a reference, which a null pointer cannot supply, so the error reaches the
    // sender.
    EXPECT_THROW(bus.FireSignal(std::shared_ptr<DerivedClassSignal>()), rt::NullReferenceException);

    calls.clear();
    // Ends all four subscriptions at once, each in the list of its own signal type.
    j.links.Reset();
    fire_all();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bus.SubscriptionCount<JumpSignal>(), 0u);
}

TEST(SignalBusTest, ScopedSubscriptionsKeepTheirPlaceAndAnswerToTheirIdentifier) {
    Recorder r;
    r.Add("A", &r.a);
    Jumper j{"J", &r.calls};
    j.links += r.bus.Subscribe<&Jumper::OnJump>(&j);
    rt::ScopedSubscription lambda =
        r.bus.SubscribeScoped<JumpSignal>([&r](const JumpSignal&) { r.calls.push_back("L"); }, &r.b);
    r.Add("C", &r.c);
    r.bus.FireSignal(JumpSignal{.height = 1});
    lambda.Reset();
    r.bus.FireSignal(JumpSignal{.height = 2});
    // The object is the identifier of its member function subscription, so this ends it although
    // j.links still holds the handle.
    r.bus.UnSubscribeFromAll(&j);
    r.bus.FireSignal(JumpSignal{.height = 3});
    j.links.Reset();  // already gone by its identifier: nothing left to end
    // Three fires in a row: A, J, L, C; then A, J, C without the lambda; then A, C. The others
    // keep their places throughout.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "J jump 1", "L", "C", "A", "J jump 2", "C", "A", "C"}));
    EXPECT_EQ(r.bus.SubscriptionCount<JumpSignal>(), 2u);

    {
        // This bus dies at the end of the block while j.links still holds a handle to it.
        SignalBus gone;
        j.links += gone.Subscribe<&Jumper::OnJump>(&j);
    }
    j.links.Reset();  // outlived its bus: nothing touched
}

// A's callback ends B's link, by destroying B or by resetting its links, during a fire; C follows.
struct EndDuringFire : ::testing::TestWithParam<std::tuple<bool, bool>> {};

// The live walk starts with three entries. A ends B's subscription, so C moves from index 2 to 1
// and is called there, and index 2 then throws. The copy does not shift: there B is passed over if
// its owner was destroyed, but is still called after a mere Reset, which only stops later fires.
TEST_P(EndDuringFire, ADestroyedOwnerIsNeverCalledWhileTheCopyStillCallsAResetOne) {
    auto [safe, destroy] = GetParam();
    SignalBus bus;
    std::vector<std::string> calls;
    int a = 0;
    auto b = std::make_unique<Jumper>("B", &calls);
    Jumper c{"C", &calls};
    bus.Subscribe<JumpSignal>(
        [&, destroy = destroy](const JumpSignal&) {
            calls.push_back("A");
            if (destroy) {
                // Runs Jumper's destructor, and with it that of links, in the middle of the fire.
                b.reset();
            } else {
                b->links.Reset();
            }
        },
        &a);
    b->links += bus.Subscribe<&Jumper::OnJump>(b.get());
    c.links += bus.Subscribe<&Jumper::OnJump>(&c);

    if (safe) {
        bus.FireSignalSafe(JumpSignal{});
    } else {
        EXPECT_THROW(bus.FireSignal(JumpSignal{}), std::out_of_range);  // the live walk ran out, as ever
    }
    std::vector<std::string> expected{"A", "C jump 0"};
    // A Reset during a safe fire is the one combination of the four in which B is still called,
    // between A and C.
    if (safe && !destroy) expected.insert(expected.begin() + 1, "B jump 0");
    EXPECT_EQ(calls, expected);
    // A and C remain in each mode, even where the live walk ended with an exception.
    EXPECT_EQ(bus.SubscriptionCount<JumpSignal>(), 2u);
}

// The flags become names such as LiveOwnerDestroyed for (false, true) and SafeReset for (true,
// false).
INSTANTIATE_TEST_SUITE_P(Modes, EndDuringFire, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Safe" : "Live") +
                                    (std::get<1>(info.param) ? "OwnerDestroyed" : "Reset");
                         });

TEST(SignalBusTest, AnOwnerDestroyedAfterItsRemovalByIdentifierIsNotCalledByTheCopy) {
    SignalBus bus;
    std::vector<std::string> calls;
    int a = 0;
    auto b = std::make_unique<Jumper>("B", &calls);
    bus.Subscribe<JumpSignal>(
        [&](const JumpSignal&) {
            calls.push_back("A");
            // This takes B off the list, but the running fire still has it in its copy. Destroying
            // the owner next must cancel that pending call too, even though the subscription was
            // already removed.
            bus.UnSubscribeFromAll(b.get());  // as an unloading service does first
            b.reset();
        },
        &a);
    // Connected after A, so B's turn in the copy comes only once A's callback has destroyed it.
    b->links += bus.Subscribe<&Jumper::OnJump>(b.get());
    bus.FireSignalSafe(JumpSignal{});
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace fox::core
