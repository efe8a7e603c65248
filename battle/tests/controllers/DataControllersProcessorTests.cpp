/*
 * Pins down how a processor keeps controllers in slots, ticks them and routes signals to them. A
 * unit id divided by ten picks the slot, so units 10 to 19 share slot 1. Ticks walk the slots
 * upwards as long as the condition holds, while a signal goes to the slot of its own id whatever
 * the condition says. Controllers have to be set up before routes, since a route is bound to a
 * controller that is already in the slot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/common/controllers/DataControllersProcessor.h"
#include "battle/common/controllers/SignalSubscription.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/tests/controllers/ControllerTestSupport.h"
#include "core/logging/ScopedCaptureLog.h"
#include "core/signals/SignalBus.h"
#include "core/utils/InvalidOperationException.h"

namespace fox::battle {
namespace {

using testing::Closable;
using testing::Recorder;
using testing::RecorderOf;
using testing::To;
using testing::Trace;
using testing::UnitObjectSignal;
using testing::UnitSignal;

using A = RecorderOf<1>;
using B = RecorderOf<2>;
using C = RecorderOf<3>;
using D = RecorderOf<4>;
using E = RecorderOf<5>;

// A route of UnitSignal to TController that writes the signal's text.
template <class TController>
std::shared_ptr<SignalSubscription<>> TextRoute() {
    // The outer lambda receives the controller when the route is bound and returns the handler
    // that then runs for the signals. The handler keeps a reference to the controller, so it must
    // not be called once that controller is gone.
    return SignalSubscription<UnitSignal, TController>::Subscribe(
        [](TController& c) { return [&c](UnitSignal s) { c.Write("got " + s.Text); }; });
}

class ProcessorTest : public ::testing::Test {
protected:
    template <class T>
    std::shared_ptr<T> Make(const std::string& name) {
        return std::make_shared<T>(name, &trace);
    }

    Trace trace;
    bool connected = true;
    // Declared last and so destroyed first, while the trace and the flag it refers to still exist.
    // The condition reads the flag when it is called, so a test can stop the ticks midway. Ten
    // slots cover unit ids 0 to 99.
    DataControllersProcessor processor{[this] { return connected; }, 10};
};

TEST_F(ProcessorTest, NothingTicksOrReceivesBeforeAUnitExists) {
    processor.Update();
    processor.FixedUpdate();
    processor.LateUpdate();
    processor.OnSignal(To(10, "x"));
    // Disposing with no slot filled does nothing either.
    processor.Dispose();
    EXPECT_TRUE(trace.empty());
}

TEST_F(ProcessorTest, SetupInitializesInArrayOrder) {
    auto& self = processor.SetupControllers(shared::protocol::IdIntData(31), {Make<A>("a"), Make<B>("b")});
    EXPECT_EQ(&self, &processor);
    EXPECT_EQ(trace, (Trace{"a init", "b init"}));
    // 31 and 35 both divide down to slot 3, so the array set up for unit 31 is found under 35.
    ASSERT_NE(processor.ControllersOf(35), nullptr);
    EXPECT_EQ(processor.ControllersOf(35)->size(), 2u);
}

TEST_F(ProcessorTest, AFalseConditionStopsTicksButNotSignals) {
    processor.SetupControllers(10, {Make<A>("a")});
    processor.SetupSubscriptions(10, {TextRoute<A>()});
    trace.clear();
    connected = false;
    processor.Update();
    processor.FixedUpdate();
    processor.LateUpdate();
    processor.OnSignal(To(10, "x"));
    EXPECT_EQ(trace, (Trace{"a got x"}));
}

TEST_F(ProcessorTest, TicksByAscendingSlotThenArrayOrder) {
    // The slots are filled in the order 2, 0, 1, so the expected order can come only from the slot
    // index. The null entry among slot 0's controllers is passed over, both at setup and in the
    // ticks.
    processor.SetupControllers(20, {Make<A>("c1"), Make<B>("c2")});
    processor.SetupControllers(0, {Make<A>("a1"), nullptr, Make<B>("a2")});
    processor.SetupControllers(19, {Make<A>("b1")});
    trace.clear();
    processor.Update();
    processor.LateUpdate();
    EXPECT_EQ(trace, (Trace{"a1 update", "a2 update", "b1 update", "c1 update", "c2 update", "a1 late",
                            "a2 late", "b1 late", "c1 late", "c2 late"}));
}

// Sets another slot up while it is ticked.
class SlotSetter final : public Recorder {
    FOX_INLINE_CLASS(SlotSetter, "Tests.SlotSetter", Recorder)
public:
    SlotSetter(Trace* trace, std::function<void()> action)
        : Recorder("setter", trace), _Action(std::move(action)) {}
    void UpdateController() override {
        Recorder::UpdateController();
        // The exchange empties _Action before the call, so the action runs once and later updates
        // only record.
        if (_Action) std::exchange(_Action, nullptr)();
    }

private:
    std::function<void()> _Action;
};

TEST_F(ProcessorTest, ASlotSetDuringATickIsTickedWithItsNewArrayInThatPass) {
    // Unit 50 is in slot 5 and the setter in slot 1, so the replacement happens before the pass
    // gets that far. The pass must read a slot's array on reaching it; with arrays gathered up
    // front, "old" would be ticked.
    processor.SetupControllers(50, {Make<A>("old")});
    processor.SetupControllers(
        10,
        {std::make_shared<SlotSetter>(&trace, [this] { processor.SetupControllers(50, {Make<A>("new")}); })});
    trace.clear();
    processor.Update();
    EXPECT_EQ(trace, (Trace{"setter update", "new init", "new update"}));
}

TEST_F(ProcessorTest, AThrowingControllerEndsTheTick) {
    struct Thrower final : Recorder {
        using Recorder::Recorder;
        void UpdateController() override { throw std::runtime_error("tick"); }
    };
    processor.SetupControllers(0, {std::make_shared<Thrower>("t", &trace), Make<A>("a")});
    processor.SetupControllers(10, {Make<B>("b")});
    trace.clear();
    // The exception leaves Update and skips both the rest of slot 0 and the whole of slot 1. It
    // leaves no lasting mark: the FixedUpdate below starts at slot 0 again and reaches all three
    // controllers.
    EXPECT_THROW(processor.Update(), std::runtime_error);
    EXPECT_TRUE(trace.empty());
    processor.FixedUpdate();
    EXPECT_EQ(trace, (Trace{"t fixed", "a fixed", "b fixed"}));
}

TEST_F(ProcessorTest, RoutesOfOneTypeRunInListOrder) {
    // The controllers are listed in the reverse order of the routes, so the trace shows that the
    // route list sets the order. The signal for unit 33 gets here because 33 / 10 is slot 3 too.
    processor.SetupControllers(
        30, {Make<E>("e"), Make<D>("d"), Make<C>("c"), Make<B>("b"), Make<A>("a"), Make<A>("second a")});
    processor.SetupSubscriptions(
        30, {TextRoute<A>(), TextRoute<B>(), TextRoute<C>(), TextRoute<D>(), TextRoute<E>()});
    trace.clear();
    processor.OnSignal(To(33, "s"));
    // Each route is bound to the first controller of its exact type.
    EXPECT_EQ(trace, (Trace{"a got s", "b got s", "c got s", "d got s", "e got s"}));
}

TEST_F(ProcessorTest, SignalsReachOnlyTheirUnitAndTheirType) {
    processor.SetupControllers(10, {Make<A>("ten")});
    processor.SetupControllers(20, {Make<A>("twenty")});
    processor.SetupSubscriptions(10, {TextRoute<A>()});
    processor.SetupSubscriptions(20, {TextRoute<A>()});
    trace.clear();
    processor.OnSignal(To(21, "x"));
    // Slot 4 is within range but empty, so the signal is dropped without an error.
    processor.OnSignal(To(40, "no controllers"));
    processor.OnSignal(std::make_shared<UnitObjectSignal>(10));  // subscribed type, never routed
    EXPECT_EQ(trace, (Trace{"twenty got x"}));
}

TEST_F(ProcessorTest, ARouteAddedDuringADispatchSeesOnlyLaterSignals) {
    processor.SetupControllers(10, {Make<A>("a"), Make<B>("b")});
    bool added = false;
    auto adder = SignalSubscription<UnitSignal, A>::Subscribe([&](A& a) {
        return [&, &a = a](UnitSignal s) {
            a.Write("got " + s.Text);
            // The route to B is added while signal "1" is being dispatched, so B hears "2" but not
            // "1". The exchange makes sure it is added only once; otherwise each signal would add
            // another.
            if (!std::exchange(added, true)) processor.SetupSubscriptions(10, {TextRoute<B>()});
        };
    });
    processor.SetupSubscriptions(10, {adder});
    trace.clear();
    processor.OnSignal(To(10, "1"));
    processor.OnSignal(To(10, "2"));
    EXPECT_EQ(trace, (Trace{"a got 1", "a got 2", "b got 2"}));
}

TEST_F(ProcessorTest, AMissingExactControllerTypeKeepsTheEarlierRoutes) {
    processor.SetupControllers(10, {Make<A>("a"), Make<Recorder>("base")});
    // A subclass of the route's type does not match it.
    auto baseRoute = TextRoute<Recorder>();
    EXPECT_NO_THROW(processor.SetupSubscriptions(10, {baseRoute}));
    try {
        // Routes are bound in list order up to the first one without a match. The route to A
        // stays, the one to B throws, and the last is not reached, which is why "a got x" appears
        // once below, after the base route of the earlier call.
        processor.SetupSubscriptions(10, {TextRoute<A>(), TextRoute<B>(), TextRoute<A>()});
        FAIL() << "no error";
    } catch (const core::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no matching element");
    }
    trace.clear();
    processor.OnSignal(To(10, "x"));
    EXPECT_EQ(trace, (Trace{"base got x", "a got x"}));
    // Slot 2 has no controllers at all, which is reported by a different exception than a missing
    // type in a filled slot.
    EXPECT_THROW(processor.SetupSubscriptions(20, {TextRoute<A>()}), std::invalid_argument);
}

TEST_F(ProcessorTest, DisposeAndShutDownReachImplementersOnly) {
    processor.SetupControllers(10, {Make<A>("a"), Make<Closable>("c1")});
    // Slot 0 is filled last but comes first in both passes, which go by slot index as the ticks
    // do.
    processor.SetupControllers(0, {Make<Closable>("c0")});
    trace.clear();
    processor.ShutDown();
    processor.Dispose();
    // The second Dispose reaches the same controllers again, so a controller's own Dispose has to
    // tolerate repeated calls.
    processor.Dispose();
    EXPECT_EQ(trace,
              (Trace{"c0 shutdown", "c1 shutdown", "c0 dispose", "c1 dispose", "c0 dispose", "c1 dispose"}));
    // The slots stay.
    trace.clear();
    processor.Update();
    EXPECT_EQ(trace, (Trace{"c0 update", "a update", "c1 update"}));
}

TEST_F(ProcessorTest, UnitIdsOutsideTheSlotsAreLoggedAndDropped) {
    core::ScopedCaptureLog log;
    // 120 / 10 is slot 12, past the last slot, 9. The controllers are refused before Initialize,
    // so the trace stays empty.
    processor.SetupControllers(120, {Make<A>("far")});
    EXPECT_NO_THROW(processor.SetupSubscriptions(120, {TextRoute<A>()}));
    processor.OnSignal(To(120, "x"));
    // -11 / 10 truncates to -1, which is below the first slot.
    processor.OnSignal(To(-11, "x"));
    processor.OnSignal(UnitSignal{});  // no id at all
    processor.Update();
    EXPECT_TRUE(trace.empty());
    const auto errors = log->Lines(engine::LogType::Error);
    // One error for each refused call: the controllers, the routes and the three signals. The
    // Update adds none.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0],
              "<b>DataControllersProcessor:</b> unit id <b>120</b> is outside the <b>10</b> slots; "
              "controllers refused");
    EXPECT_NE(errors[1].find("routes refused"), std::string::npos);
    EXPECT_EQ(errors[2],
              "<b>DataControllersProcessor:</b> unit id <b>120</b> is outside the <b>10</b> slots; "
              "<b>Tests.UnitSignal</b> dropped");
    EXPECT_NE(errors[3].find("unit id <b>-11</b>"), std::string::npos);
    EXPECT_NE(errors[4].find("<b>Tests.UnitSignal</b> without a unit id"), std::string::npos);
}

TEST_F(ProcessorTest, ASecondSetupOfASlotDisposesTheOldControllersAndDropsTheirRoutes) {
    core::ScopedCaptureLog log;
    processor.SetupControllers(10, {Make<Closable>("old"), Make<A>("old a")});
    processor.SetupSubscriptions(10, {TextRoute<A>()});
    trace.clear();
    processor.SetupControllers(10, {Make<A>("same unit")});
    // The old controllers are disposed before the new one is initialized. "old a" is replaced as
    // well but leaves no entry, because a plain recorder has no Dispose.
    EXPECT_EQ(trace, (Trace{"old dispose", "same unit init"}));
    EXPECT_EQ(log->Count(engine::LogType::Warning), 0u);
    processor.OnSignal(To(10, "x"));
    EXPECT_EQ(trace.size(), 2u);  // the old routes are gone

    // 11 / 10 is slot 1 again, but now the slot belongs to a unit with another id, and that is
    // what raises the warning.
    processor.SetupControllers(11, {Make<A>("second unit")});
    ASSERT_EQ(log->Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(
        log->Contains(engine::LogType::Warning, "unit <b>11</b> replaces unit <b>10</b> of slot <b>1</b>"));
}

TEST_F(ProcessorTest, ASlotSetUpAgainByAHandlerEndsThatDispatch) {
    processor.SetupControllers(10, {Make<A>("a"), Make<B>("b")});
    // The handler replaces the very slot that is being dispatched. The route to "b" still waiting
    // in the old list must not run afterwards, since its controller has been replaced.
    auto resetter = SignalSubscription<UnitSignal, A>::Subscribe(
        [&](A&) { return [&](UnitSignal) { processor.SetupControllers(10, {Make<C>("fresh")}); }; });
    processor.SetupSubscriptions(10, {resetter, TextRoute<B>()});
    trace.clear();
    processor.OnSignal(To(10, "x"));
    EXPECT_EQ(trace, (Trace{"fresh init"}));
}

TEST_F(ProcessorTest, RoutesServeBusSignalsOfBothKinds) {
    core::SignalBus bus;
    // Only the address of this variable is used, as the key under which the bus subscriptions are
    // removed at the end.
    int owner = 0;
    // The bus subscriptions are made before any unit exists, so the slot has to be looked up when
    // a signal arrives.
    processor.SubscribeSignal<UnitSignal>(bus, &owner);
    processor.SubscribeSignal<UnitObjectSignal>(bus, &owner);
    processor.SubscribeSignal<DeathLocalSignal>(bus, &owner);
    processor.SetupControllers(10, {Make<A>("victim")});
    processor.SetupControllers(20, {Make<A>("killer")});
    // Called once per unit, so the two slots share no route objects.
    auto routes = [] {
        return DataControllersProcessor::Routes{TextRoute<A>(),
                                                SignalSubscription<UnitObjectSignal, A>::Subscribe([](A& a) {
                                                    return [&a](const std::shared_ptr<UnitObjectSignal>& s) {
                                                        a.Write("object " + std::to_string(s->Data->Id));
                                                    };
                                                }),
                                                SignalSubscription<DeathLocalSignal, A>::Subscribe([](A& a) {
                                                    return [&a](DeathLocalSignal) { a.Write("died"); };
                                                })};
    };
    processor.SetupSubscriptions(10, routes());
    processor.SetupSubscriptions(20, routes());
    trace.clear();
    bus.FireSignal(To(20, "hello"));
    bus.FireSignal(std::make_shared<UnitObjectSignal>(10));
    // The signal carries two ids, 10 and 20, and both units have a route for it. It is delivered
    // by the first id, so "killer" gets nothing.
    bus.FireSignal(DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(10),
                                    std::make_shared<shared::protocol::IdIntData>(20), nullptr});
    EXPECT_EQ(trace, (Trace{"killer got hello", "victim object 10", "victim died"}));
    bus.UnSubscribeFromAll(&owner);
}

}  // namespace
}  // namespace fox::battle
