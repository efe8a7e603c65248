/*
 * Checks how a signal route binds itself to a controller. A route holds a factory that takes the
 * controller and returns a callback; the callback is made when the first signal arrives and is
 * used again for later ones. Some tests send signals through a processor, others call Process on
 * the route directly. The recorders write into a Trace, so the tests compare order as well as
 * content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/common/controllers/DataControllersProcessor.h"
#include "battle/common/controllers/SignalSubscription.h"
#include "battle/tests/controllers/ControllerTestSupport.h"
#include "core/di/InvalidCastException.h"

namespace fox::battle {
namespace {

using testing::Recorder;
using testing::RecorderOf;
using testing::To;
using testing::Trace;
using testing::UnitObjectSignal;
using testing::UnitSignal;

using A = RecorderOf<1>;
using B = RecorderOf<2>;

TEST(SignalSubscriptionTest, NamesItsSignalAndControllerTypes) {
    auto route = SignalSubscription<UnitSignal, A>::Subscribe([](A&) { return [](UnitSignal) {}; });
    EXPECT_EQ(route->SignalType(), rt::TypeOf<UnitSignal>());
    EXPECT_EQ(route->SubscriberType(), rt::TypeOf<A>());
}

TEST(SignalSubscriptionTest, TheHandlerIsAskedForOnceOnTheFirstSignal) {
    // The recorder writes through a pointer to this trace, so it is declared before the processor
    // and destroyed after it.
    Trace trace;
    int asked = 0;
    DataControllersProcessor processor([] { return true; }, 4);
    processor.SetupControllers(10, {std::make_shared<A>("a", &trace)});
    processor.SetupSubscriptions(10, {SignalSubscription<UnitSignal, A>::Subscribe([&](A& a) {
                                     ++asked;
                                     return [&a](UnitSignal s) { a.Write(s.Text); };
                                 })});
    processor.Update();
    EXPECT_EQ(asked, 0);  // bound, but no signal yet
    processor.OnSignal(To(10, "1"));
    processor.OnSignal(To(10, "2"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(trace, (Trace{"a init", "a update", "a 1", "a 2"}));
}

TEST(SignalSubscriptionTest, ValueSignalsAreCopiedPerCallbackAndObjectsShared) {
    Trace trace;
    DataControllersProcessor processor([] { return true; }, 4);
    processor.SetupControllers(10, {std::make_shared<A>("a", &trace), std::make_shared<B>("b", &trace)});
    // One generic factory serves A and B. Its callback alters the text after writing it: if both
    // callbacks shared one signal, B would record "saw changed".
    auto changer = [](auto& c) {
        return [&c](UnitSignal s) {
            c.Write("saw " + s.Text);
            s.Text = "changed";
        };
    };
    const UnitObjectSignal* seen[2] = {nullptr, nullptr};
    processor.SetupSubscriptions(
        10, {SignalSubscription<UnitSignal, A>::Subscribe(changer),
             SignalSubscription<UnitSignal, B>::Subscribe(changer),
             SignalSubscription<UnitObjectSignal, A>::Subscribe(
                 [&](A&) { return [&](const std::shared_ptr<UnitObjectSignal>& s) { seen[0] = s.get(); }; }),
             SignalSubscription<UnitObjectSignal, B>::Subscribe([&](B&) {
                 return [&](const std::shared_ptr<UnitObjectSignal>& s) { seen[1] = s.get(); };
             })});
    // Clearing drops whatever the set-up wrote, so only the two callbacks' entries are compared.
    // No Update runs in this test, and the signals are still delivered.
    trace.clear();
    const UnitSignal signal = To(10, "original");
    processor.OnSignal(signal);
    EXPECT_EQ(trace, (Trace{"a saw original", "b saw original"}));
    EXPECT_EQ(signal.Text, "original");
    auto object = std::make_shared<UnitObjectSignal>(10);
    processor.OnSignal(object);
    EXPECT_EQ(seen[0], object.get());
    EXPECT_EQ(seen[1], object.get());
}

TEST(SignalSubscriptionTest, ARouteAnswersToTheControllerItFirstProcessed) {
    Trace trace;
    A first("first", &trace);
    A second("second", &trace);
    B other("other", &trace);
    auto route = SignalSubscription<UnitSignal, A>::Subscribe(
        [](A& a) { return [&a](UnitSignal) { a.Write("got"); }; });
    const UnitSignal signal = To(0);
    route->Process(first, &signal);
    // The callback was made for first and keeps a reference to it, so processing second writes
    // "first got" again. One route therefore cannot serve two controllers.
    route->Process(second, &signal);
    EXPECT_EQ(trace, (Trace{"first got", "first got"}));

    // A new route is needed, because binding happens with the first controller processed. A B in
    // place of the declared A is rejected with an exception.
    auto fresh = SignalSubscription<UnitSignal, A>::Subscribe(
        [](A& a) { return [&a](UnitSignal) { a.Write("got"); }; });
    EXPECT_THROW(fresh->Process(other, &signal), core::InvalidCastException);
}

}  // namespace
}  // namespace fox::battle
