/*
 * Steps a simulated engine frame by frame and checks when timers, a countdown, delayed conditions
 * and time scale factors act. The fixture registers one event component in the container, then
 * resolves and loads a timers service. A test hands that service timers with SetTimer, moves time
 * with step(), and reads the trace their callbacks wrote or the list the controller still holds.
 * The order inside the trace matters, because a timer reports progress before it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/frame/DelayedActionsService.h"
#include "core/frame/TimeSwitcher.h"
#include "core/frame/Timer.h"
#include "core/frame/TimerCancellationToken.h"
#include "core/frame/TimerProcessor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/frame/UpdateProvider.h"
#include "core/frame/UpdateableTimersContextService.h"
#include "core/tests/CoreEngineTest.h"

namespace fox::core {
namespace {

using engine::GameObject;

class TimersTest : public testing::CoreEngineTest {
protected:
    TimersTest() {
        // The component is registered as a ready instance before the service is resolved, so a
        // service that asks the container for one gets this object.
        events = GameObject::Create("Events")->AddComponent<UnityEventProvider>();
        container().RegisterInstance<UnityEventProvider>(ShareEngineObject(events));
        container().RegisterSingleton<UpdateableTimersContextService>();
        service = container().Resolve<UpdateableTimersContextService>();
        service->Load();
    }

    // A timer that writes what it sees into `trace`.
    std::shared_ptr<TimerProcessor> Traced(const std::string& id, float duration,
                                           std::shared_ptr<TimerCancellationToken> token = {}) {
        // Progress writes the id and std::to_string of the value, with six decimals, so expected
        // strings must be built with std::to_string as well.
        return std::make_shared<TimerProcessor>(
            id, duration, [this, id] { trace.push_back(id + " end"); },
            [this, id](float t) { trace.push_back(id + " " + std::to_string(t)); }, std::move(token));
    }

    // Not owned here: the component belongs to its GameObject, and one test destroys it on
    // purpose.
    UnityEventProvider* events = nullptr;
    std::shared_ptr<UpdateableTimersContextService> service;
    std::vector<std::string> trace;
};

TEST_F(TimersTest, ZeroDurationFinishesInTheFirstPassAfterTheFrameStep) {
    service->SetTimer(Traced("t", 0.0f));
    step().Step(0.25);
    // The pass first reports the elapsed 0.25, even though it is past the duration. Finishing then
    // reports the duration itself, 0.0, and the end callback comes last.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"t " + std::to_string(0.25f), "t " + std::to_string(0.0f), "t end"}));
    EXPECT_TRUE(service->Controller()->Timers().empty());
}

TEST_F(TimersTest, TimersAdvanceByScaledFrameTimeAndFinishOnce) {
    engine::Time::set_timeScale(0.5f);
    int ends = 0;
    service->SetTimer(std::make_shared<TimerProcessor>("slow", 1.0f, [&] { ++ends; }));
    // At half speed 1.9 s counts as 0.95, just short of 1.0; the next 0.2 s brings it to 1.05.
    // Both stops keep clear of exactly 1.0, where summed float steps could fall on either side.
    step().RunFor(1.9, 0.1);
    EXPECT_EQ(ends, 0);
    step().RunFor(0.2, 0.1);
    EXPECT_EQ(ends, 1);
    step().RunFor(1.0, 0.1);
    EXPECT_EQ(ends, 1);
    // No token, no callbacks: runs out and goes quietly.
    service->SetTimer(std::make_shared<TimerProcessor>("bare", 0.1f));
    step().RunFor(0.5, 0.1);
    EXPECT_TRUE(service->Controller()->Timers().empty());
}

TEST_F(TimersTest, ReplacedAndKilledTimersNeverCallBack) {
    service->SetTimer(Traced("a", 0.1f));
    // The same id replaces the earlier timer, and the replaced one gets neither a progress nor an
    // end call.
    service->SetTimer(std::make_shared<TimerProcessor>("a", 10.0f));
    service->SetTimer(Traced("b", 0.1f));
    service->KillTimer({"b", "RefillTimer", "AutoAddTimer"});
    // Neither of these ids is set, so the call must leave the remaining timer alone.
    service->KillTimer({"RefillTimer", "AutoAddTimer"});
    step().RunFor(0.5, 0.1);
    EXPECT_TRUE(trace.empty());
    ASSERT_EQ(service->Controller()->Timers().size(), 1u);
    EXPECT_EQ(service->Controller()->Timers()[0]->Duration(), 10.0f);
}

TEST_F(TimersTest, ACancelledTokenFinishesItsTimerAndDisposeClearsIt) {
    auto token = std::make_shared<TimerCancellationToken>();
    token->RequestCancel();
    // The token is cancelled before the timer starts. The first pass still reports the elapsed
    // 0.1, then jumps to the full 5.0 and ends, just as if the time had run out.
    service->SetTimer(Traced("c", 5.0f, token));
    step().Step(0.1);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"c " + std::to_string(0.1f), "c " + std::to_string(5.0f), "c end"}));

    trace.clear();
    // Dispose withdraws the request, so the same token can serve the next timer, which then makes
    // one progress call and stays alive.
    token->Dispose();
    EXPECT_FALSE(token->IsCancelRequested());
    service->SetTimer(Traced("d", 5.0f, token));
    step().Step(0.1);
    EXPECT_EQ(trace.size(), 1u);
    token->RequestCancel();
    step().Step(0.1);
    EXPECT_EQ(trace.back(), "d end");
}

TEST_F(TimersTest, ATimerSetFromAProgressCallbackJoinsTheRunningPass) {
    bool added = false;
    service->SetTimer(std::make_shared<TimerProcessor>("first", 10.0f, nullptr, [&](float) {
        // Progress is called on each pass, so without this guard every pass would set "second"
        // again.
        if (added) return;
        added = true;
        service->SetTimer(Traced("second", 0.0f));
    }));
    step().Step(0.1);
    // One step is enough: the timer added during the pass has zero duration and is run to its end
    // in that same pass.
    EXPECT_EQ(trace.back(), "second end");
}

TEST_F(TimersTest, UnloadStopsTheTicks) {
    service->SetTimer(Traced("u", 0.1f));
    service->Unload();
    step().RunFor(0.5, 0.1);
    EXPECT_TRUE(trace.empty());
    // Unloading stops the ticks but keeps the list: the 0.1 s timer is still there after 0.5 s.
    EXPECT_EQ(service->Controller()->Timers().size(), 1u);
}

TEST_F(TimersTest, CountdownTicksWholeSecondsAndEndsOnce) {
    auto* provider = GameObject::Create("Updates")->AddComponent<UpdateProvider>();
    std::vector<int> seconds;
    int ends = 0;
    float lastFraction = -1;
    Timer timer(provider, 2.5f);
    timer.SetCallbacks([&] { ++ends; }, [&](float, float f) { lastFraction = f; },
                       [&](int s) { seconds.push_back(s); });
    timer.ResetTime();
    timer.Run();
    // 3.0 s is twelve ticks, more than 2.5 s needs, so the surplus ticks show that the end fires
    // once. Each whole second is reported once, not at every tick.
    step().RunFor(3.0, 0.25);
    EXPECT_EQ(seconds, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ends, 1);
    EXPECT_LE(lastFraction, 0.0f);
    EXPECT_EQ(timer.state(), Timer::State::IDLE);

    // Run after the end reaches it again at the next tick.
    timer.Run();
    step().Step();
    EXPECT_EQ(ends, 2);

    // Run does not refill the remaining time, so a full new countdown needs ResetTime first.
    timer.ResetTime();
    timer.Run();
    log().Clear();
    // A running timer refuses the new time, logs an error and keeps 2.5. Once stopped it accepts
    // 9.0, and the remaining time follows at once.
    timer.SetNewTime(9.0f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "You cannot set new time while timer is running"));
    EXPECT_EQ(timer.TimeToRun(), 2.5f);
    timer.Stop();
    timer.SetNewTime(9.0f);
    EXPECT_EQ(timer.RemainingTime(), 9.0f);

    // Unscaled time counts with the game paused; Dispose ends the ticks.
    engine::Time::set_timeScale(0.0f);
    timer.SetUnscaledTime(true);
    timer.Run();
    step().RunFor(1.0, 0.25);
    // 9.0 less four unscaled ticks of 0.25 is 8.0, although the time scale is zero.
    EXPECT_FLOAT_EQ(timer.RemainingTime(), 8.0f);
    timer.Dispose();
    step().RunFor(1.0, 0.25);
    EXPECT_FLOAT_EQ(timer.RemainingTime(), 8.0f);
}

TEST_F(TimersTest, CountdownOutlivingItsProviderStopsQuietly) {
    auto* provider = GameObject::Create("Updates")->AddComponent<UpdateProvider>();
    auto timer = std::make_unique<Timer>(provider, 1.0f);
    timer->Run();
    // The timer outlives the provider it was given, so Dispose and the destructor must both cope
    // with a provider that is gone.
    engine::Object::Destroy(provider->gameObject());
    step().Step();
    timer->Dispose();
    timer.reset();
    step().Step();
}

TEST_F(TimersTest, DelayedActionsTestOnceAFrameFromTheNextFrame) {
    container().RegisterSingleton<DelayedActionsService>();
    auto delayed = container().Resolve<DelayedActionsService>();
    int tested = 0, until = 0, whilst = 0;
    bool ready = true;
    delayed->WaitUntil(
        [&] {
            ++tested;
            return ready;
        },
        [&] { ++until; });
    delayed->WaitWhile([&] { return !ready; }, [&] { ++whilst; });
    // Both conditions already hold when registered, so zero here shows that registering neither
    // tests nor acts.
    EXPECT_EQ(tested, 0);
    EXPECT_EQ(until + whilst, 0);
    step().Step();
    EXPECT_EQ(until, 1);
    EXPECT_EQ(whilst, 1);

    ready = false;
    delayed->WaitUntil([&] { return ready; }, [&] { ++until; });
    // A null action is accepted; this condition stays true, so the wait is still pending when the
    // event component goes.
    delayed->WaitWhile([&] { return !ready; }, nullptr);
    step().StepFrames(3);
    EXPECT_EQ(until, 1);
    // Pending waits end with the event component: the condition turning true afterwards must not
    // run the action.
    engine::Object::Destroy(events->gameObject());
    step().Step();
    ready = true;
    step().StepFrames(2);
    EXPECT_EQ(until, 1);
}

TEST_F(TimersTest, TimeScaleIsTheProductOfTheStoredFactors) {
    // A factor that has not been stored throws instead of counting as 1.
    EXPECT_THROW(TimeSwitcher::GetTimescale(TimeType::System), std::out_of_range);
    TimeSwitcher::SetTimescale(TimeType::Game, 0.5f);
    TimeSwitcher::SetTimescale(TimeType::Pause, 0.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Lifting the pause gives 1.0 * 0.5, so the game factor survived the zero product and need not
    // be set again.
    TimeSwitcher::SetTimescale(TimeType::Pause, 1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(TimeSwitcher::GetTimescale(TimeType::Game), 0.5f);
    TimeSwitcher::SetTimescale(TimeType::Game, 1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace fox::core
