/*
 * Shows how a controller turns chosen signals into redraws. ProbeController subscribes on its
 * inner bus and writes each handler call to a trace, which the tests compare in order. OnSignal
 * delivers to that inner bus, while the bus passed to the constructor stays separate. A redraw,
 * whether caused by a signal or by calling Update, first has to pass UpdateCondition.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/CoreContext.h"
#include "core/contexts/SignalListenerController.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"

namespace fox::core {
namespace {

// Sent by value, unlike ItemSignal, which is an rt::Object sent through a shared_ptr; the
// controller has to accept both kinds.
struct RedrawSignal {
    FOX_INLINE_STRUCT(RedrawSignal, "Tests.Contexts.RedrawSignal")
};
struct IgnoredSignal {
    FOX_INLINE_STRUCT(IgnoredSignal, "Tests.Contexts.IgnoredSignal")
};
class ItemSignal final : public rt::Object {
    FOX_INLINE_CLASS(ItemSignal, "Tests.Contexts.ItemSignal", rt::Object)
};

// Redraws on RedrawSignal and ItemSignal through the generic Update; an own handler for ItemSignal,
// subscribed first, notes its turn.
class ProbeController final : public SignalListenerController {
public:
    ProbeController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> bus)
        : SignalListenerController(std::move(context), std::move(bus)) {
        // This must come before SubscribeUpdate, since handlers run in subscription order and the
        // test expects "own" before "redraw".
        InnerSignalBus->Subscribe<ItemSignal>(
            [this](const std::shared_ptr<ItemSignal>&) { trace.push_back("own"); }, this);
        SubscribeUpdate<ItemSignal>();
        SubscribeUpdate<RedrawSignal>();
    }

    bool allowed = true;
    std::vector<std::string> trace;

protected:
    // Adds a switch on top of the base condition; both must hold for a redraw.
    bool UpdateCondition() const override { return allowed && SignalListenerController::UpdateCondition(); }
    void UpdateController() override { trace.push_back("redraw"); }
};

class SignalListenerControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<SignalBus> shared_ = std::make_shared<SignalBus>();
    // Declared after shared_ because its initializer uses that member.
    ProbeController probe_{std::make_shared<CoreContext>(), shared_};
};

TEST_F(SignalListenerControllerTest, OnlyTheSignalsItSubscribedRedrawItAndInTheirSubscriptionOrder) {
    probe_.OnSignal(IgnoredSignal{});
    EXPECT_TRUE(probe_.trace.empty());
    // The shared bus is not the controller's: what is fired there does not reach it.
    shared_->FireSignal(RedrawSignal{});
    EXPECT_TRUE(probe_.trace.empty());

    probe_.OnSignal(RedrawSignal{});
    EXPECT_EQ(probe_.trace, (std::vector<std::string>{"redraw"}));
    probe_.trace.clear();
    probe_.OnSignal(std::make_shared<ItemSignal>());
    EXPECT_EQ(probe_.trace, (std::vector<std::string>{"own", "redraw"}));
}

TEST_F(SignalListenerControllerTest, ARefusedRefreshIsNotRememberedForLater) {
    probe_.allowed = false;
    probe_.OnSignal(RedrawSignal{});
    // A direct Update is refused in the same way as one caused by a signal.
    probe_.Update();
    EXPECT_TRUE(probe_.trace.empty());
    probe_.allowed = true;
    EXPECT_TRUE(probe_.trace.empty()) << "nothing is replayed when the condition holds again";
    // Two refusals came before this call, yet it gives exactly one redraw.
    probe_.Update();
    EXPECT_EQ(probe_.trace, (std::vector<std::string>{"redraw"}));
}

}  // namespace
}  // namespace fox::core
