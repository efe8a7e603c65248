/*
 * Checks the end-of-day countdown as the menu loads it, then the ShopTimer class by itself. Both
 * fixtures write what they hear into one list of strings, whole seconds left as numbers and the
 * finish as "end", so a single comparison covers values, order and repeats. Time moves only when a
 * test steps frames or sets the manual clock, which makes the expected frame counts computable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/SharedTimeContextService.h"
#include "backend/time/SharedTime.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "menu/services/EndDaySecondTimerSignal.h"
#include "menu/services/EndDaySignal.h"
#include "menu/services/EndDayTimerService.h"
#include "menu/shop/ShopTimer.h"
#include "menu/startup/MenuStartupEntries.h"
#include "runtime/DateTime.h"

namespace fox::menu::testing {
namespace {

using backend::SharedTimeContextService;

// The menu's end-of-day countdown over a shared clock that has not synchronised yet (it reads the
// device's clock, here the manual one), on frames of one second.
class EndDayTimerServiceTest : public core::testing::CoreEngineTest {
protected:
    // The clock is set to 30 seconds before midnight ahead of any service, and the subscriptions
    // are in place before a test calls LoadMenu, so the first tick is heard too. The services find
    // the bus, the contexts and the frame provider in the container, hence their registration
    // before the load.
    EndDayTimerServiceTest() {
        container().IgnoreResolveErrors = true;
        clock().SetUtcNowTicks(rt::DateTime(2024, 3, 10, 23, 59, 30, rt::DateTimeKind::Utc).Ticks());
        container().RegisterInstance(bus);
        container().RegisterInstance(core_);
        container().RegisterInstance(menu_);
        provider = engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
        auto* time = engine::GameObject::Create("SharedTime")->AddComponent<backend::SharedTime>();
        container().RegisterInstance(core::ShareEngineObject(time));
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<SharedTimeContextService>(
            container());
        links_ += bus->SubscribeScoped<EndDaySecondTimerSignal>(
            [this](const EndDaySecondTimerSignal& s) {
                events.push_back(std::to_string(static_cast<long long>(s.Span.TotalSeconds())));
            },
            this);
        links_ += bus->SubscribeScoped<EndDaySignal>([this](const EndDaySignal&) { events.push_back("end"); },
                                                     this);
    }
    // Runs while the bus and the provider still exist, as members are destroyed after this body.
    // In the unloading test this is the menu's second unload.
    ~EndDayTimerServiceTest() override {
        menu_->UnloadService();
        core_->UnloadService();
    }
    std::shared_ptr<EndDayTimerService> LoadMenu() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<EndDayTimerService>(
            container());
    }
    static constexpr double kFrame = 0.25;
    // Frames until the end of the day is signalled (at most two minutes of them).
    int FramesUntilEnd() {
        // 480 frames of 0.25 seconds make the two minutes; -1 means no end was heard and fails the
        // callers' range checks.
        for (int i = 1; i <= 480; ++i) {
            step().Step(kFrame);
            if (!events.empty() && events.back() == "end") return i;
        }
        return -1;
    }
    static std::vector<std::string> Countdown(int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i >= to; --i) out.push_back(std::to_string(i));
        return out;
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> core_ = std::make_shared<core::CoreContext>();
    std::shared_ptr<core::MainMenuContext> menu_ = std::make_shared<core::MainMenuContext>();
    core::UnityEventProvider* provider = nullptr;
    std::vector<std::string> events;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

TEST_F(EndDayTimerServiceTest, HalfAMinuteBeforeMidnightCountsDownThenRenewsForTheNextDay) {
    auto service = LoadMenu();
    ASSERT_NE(service->Timer(), nullptr);
    EXPECT_DOUBLE_EQ(service->Timer()->RemainingSeconds(), 30.0);
    const int frames = FramesUntilEnd();
    // 30 seconds at 0.25 a frame is 120 frames; the tolerance of one allows for the frame on which
    // zero is noticed.
    EXPECT_NEAR(frames, 120, 1);
    auto expected = Countdown(29, 0);
    expected.push_back("end");
    EXPECT_EQ(events, expected);
    // The next countdown runs to the following midnight of the shared clock.
    step().Step(kFrame);
    // One frame into a day of 86400 seconds leaves 86399.75, cut to 86399.
    ASSERT_EQ(events.size(), expected.size() + 1);
    EXPECT_EQ(events.back(), "86399");
    EXPECT_TRUE(service->Timer()->IsRunning());
}

TEST_F(EndDayTimerServiceTest, ANewClockDuringTheDayDoesNotMoveTheRunningCountdown) {
    LoadMenu();
    step().StepFrames(20, kFrame);
    // Twelve hours back after 5 seconds of countdown: a timer that read the clock again would run
    // far past the 480-frame limit. The 31 events are the seconds 29 to 0 and one end.
    clock().SetUtcNowTicks(rt::DateTime(2024, 3, 10, 12, 0, 0, rt::DateTimeKind::Utc).Ticks());
    EXPECT_NEAR(20 + FramesUntilEnd(), 120, 1);
    EXPECT_EQ(events.size(), 31u);
}

TEST_F(EndDayTimerServiceTest, UnloadingTheMenuStopsTheCountdown) {
    auto service = LoadMenu();
    step().StepFrames(10, kFrame);
    EXPECT_EQ(events, Countdown(29, 27));
    menu_->UnloadService();
    EXPECT_EQ(service->Timer(), nullptr);
    // 160 frames are 40 seconds, well past the midnight that was 27.5 seconds away, so a timer
    // still running would have added events.
    step().StepFrames(160, kFrame);
    EXPECT_EQ(events, Countdown(29, 27));
    // One handler is also the count the ShopTimer tests expect once their timers have ended.
    EXPECT_EQ(provider->OnUpdate().Count(), 1u);
}

TEST_F(EndDayTimerServiceTest, TheMenuEntryLoadsTheServiceIntoTheMenuContainer) {
    const auto entries = startup::Entries();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [](const auto& e) { return e.first == "EndDayTimerService"; });
    ASSERT_NE(entry, entries.end());
    // Two calls of the factory have to give two separate tasks, so that each start-up gets its
    // own; neither task is run here.
    EXPECT_NE(entry->second(), entry->second());
}

// The countdown itself.
class ShopTimerTest : public core::testing::CoreEngineTest {
protected:
    ShopTimerTest() {
        provider = engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
    }
    // The end action and the tick handler capture the fixture, whose list has to outlive the
    // timer.
    std::shared_ptr<ShopTimer> Make(double seconds) {
        auto timer = std::make_shared<ShopTimer>(provider, seconds, [this] { ends.push_back("end"); });
        timer->OnSecondTick.Add([this](const rt::TimeSpan& left, ShopTimer&) {
            ends.push_back(std::to_string(static_cast<long long>(left.TotalSeconds())));
        });
        return timer;
    }
    core::UnityEventProvider* provider = nullptr;
    std::vector<std::string> ends;
};

TEST_F(ShopTimerTest, ThreeAndAHalfSecondsTickEachWholeSecondFromTheFirstFrameThenEndOnce) {
    auto timer = Make(3.5);
    timer->Run();
    // The first frame fills the countdown at once.
    step().Step(0.25);
    EXPECT_EQ(ends, std::vector<std::string>{"3"});
    // 7.5 more seconds, far beyond the 3.25 left, to show that the end is not repeated.
    step().StepFrames(30, 0.25);
    EXPECT_EQ(ends, (std::vector<std::string>{"3", "2", "1", "0", "end"}));
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(ShopTimerTest, UnderASecondEndsWithoutASecondTick) {
    {
        auto timer = Make(0.4);
        timer->Run();
        // Leaves 0.15 seconds, whose whole second is 0, yet no "0" is reported; the next frame
        // passes zero and gives just the end.
        step().Step(0.25);
        EXPECT_TRUE(ends.empty());
        step().Step(0.25);
        EXPECT_EQ(ends, std::vector<std::string>{"end"});
    }
    ends.clear();

    auto timer = Make(0.5);
    timer->Run();
    // Two frames use up the 0.5 seconds exactly, and the third shows that nothing follows the end.
    step().StepFrames(3, 0.25);
    EXPECT_EQ(ends, std::vector<std::string>{"end"});
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(provider->OnUpdate().Count(), 1u);
}

TEST_F(ShopTimerTest, StopHoldsTheEndAndForceStopEndsAtTheNextFrame) {
    auto timer = Make(10);
    timer->AddCallback([this] { ends.push_back("also"); });
    timer->Run();
    step().Step(1.0);
    timer->Stop();
    // 20 seconds would outlast the 9 remaining, so the list staying at "9" shows that a stopped
    // timer neither ticks nor ends.
    step().StepFrames(20, 1.0);
    EXPECT_EQ(ends, std::vector<std::string>{"9"});
    timer->Run();
    // Reports "0" within the call itself, while the end actions wait for a frame and then run in
    // the order they were added, the constructor's first.
    timer->ForceStop();
    EXPECT_EQ(ends, (std::vector<std::string>{"9", "0"}));
    // The frame sees the whole second change from the last tick's, then the end.
    step().Step(0.1);
    EXPECT_EQ(ends, (std::vector<std::string>{"9", "0", "0", "end", "also"}));
}

TEST_F(ShopTimerTest, ATimerDroppedByItsEndActionIsNotUsedAfterwards) {
    std::shared_ptr<ShopTimer> held;
    // The lambda captures the pointer by reference, so the end action drops the test's only
    // reference while the timer is still calling it. The remaining frames would show up a handler
    // left behind on the provider.
    held = std::make_shared<ShopTimer>(provider, 1.0, [&] { held.reset(); });
    held->Run();
    step().StepFrames(3, 1.0);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(provider->OnUpdate().Count(), 1u);
}

}  // namespace
}  // namespace fox::menu::testing
