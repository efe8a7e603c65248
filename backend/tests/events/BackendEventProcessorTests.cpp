/*
 * Checks what is shown when the request queue reports connection problems, replies and failures,
 * and what BackendLoggerService writes to the log. The first fixture records three kinds of
 * notification signal in `signals`, in the order they arrive. Tests raise queue events, move time
 * forward with step().RunFor and compare that list. Notifications travel as signals here, so the
 * dialog list is expected to stay empty.
 */
#include <gtest/gtest.h>

#include "backend/events/BackendEventProcessor.h"
#include "backend/events/BackendLoggerService.h"
#include "backend/events/CloseNotificationSignal.h"
#include "backend/events/NoInternetSignal.h"
#include "backend/events/UpdateClientSignal.h"
#include "backend/tests/events/EventsTestSupport.h"

namespace fox::backend::testing {
namespace {

class BackendEventProcessorTest : public EventsTest {
protected:
    BackendEventProcessorTest() {
        // The bus is in the container before a test calls Make(), so that the processor and this
        // fixture share it.
        container().RegisterInstance<core::SignalBus>(bus);
        bus->Subscribe<NoInternetSignal>(
            [this](const NoInternetSignal& s) {
                EXPECT_EQ(s.NotificationId(), GlobalNotificationId::NoInternet);
                signals.push_back("NoInternet");
            },
            this);
        bus->Subscribe<CloseNotificationSignal>(
            [this](const CloseNotificationSignal&) { signals.push_back("Close"); }, this);
        bus->Subscribe<UpdateClientSignal>(
            [this](const UpdateClientSignal& s) {
                EXPECT_EQ(s.NotificationId(), GlobalNotificationId::UpdateClient);
                signals.push_back("UpdateClient " + s.PlatformMarketUri);
            },
            this);
    }
    // Left to the test rather than the constructor, so that a test can prepare first, as the
    // Android one does with the platform.
    BackendEventProcessor& Make() { return MakeProcessor<BackendEventProcessor>(); }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::vector<std::string> signals;
};

TEST_F(BackendEventProcessorTest, AShortProblemShowsNothing) {
    Make();
    Problem();
    // Three seconds is inside the five-second grace period, and the reply cancels the wait; the
    // five seconds that follow would otherwise bring the total to 8 and raise the signal.
    step().RunFor(3.0, 0.1);
    OtherReply();
    step().RunFor(5.0, 0.1);
    EXPECT_TRUE(signals.empty());
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(BackendEventProcessorTest, NoInternetAfterFiveSecondsOnceThenClosedByTheNextReply) {
    auto& p = Make();
    Problem();
    step().RunFor(4.9, 0.1);
    EXPECT_TRUE(signals.empty());
    // 4.9 + 1.1 makes 6 seconds, past the limit of five.
    step().RunFor(1.1, 0.1);
    EXPECT_EQ(signals, std::vector<std::string>{"NoInternet"});
    EXPECT_TRUE(p.ConnectionProblemWindowOpened());
    // Further problems while the notification is open must not send it again.
    Problem();
    Problem();
    step().RunFor(6.0, 0.1);
    EXPECT_EQ(signals.size(), 1u);
    OtherReply();
    EXPECT_EQ(signals, (std::vector<std::string>{"NoInternet", "Close"}));
    // The notification is already closed, so a second reply sends no second Close.
    OtherReply();
    EXPECT_EQ(signals.size(), 2u);
    EXPECT_TRUE(Dialogs().empty());

    // A later outage gets its own grace period.
    Problem();
    // The wait starts afresh with the new problem, and 5.5 seconds is past it again.
    step().RunFor(5.5, 0.1);
    EXPECT_EQ(signals.back(), "NoInternet");
}

TEST_F(BackendEventProcessorTest, AllowDisconnectWindowHidesAndReshowsTheNotification) {
    auto& p = Make();
    Problem();
    step().RunFor(5.5, 0.1);
    // Forbidding the window closes an open notification. Allowing it again brings it back at once,
    // with no new wait, because no reply has ended the outage.
    p.AllowDisconnectWindow(false);
    EXPECT_EQ(signals, (std::vector<std::string>{"NoInternet", "Close"}));
    p.AllowDisconnectWindow(true);
    EXPECT_EQ(signals, (std::vector<std::string>{"NoInternet", "Close", "NoInternet"}));
}

TEST_F(BackendEventProcessorTest, OldVersionOnAndroidAsksForAnUpdateAndTheOtherDialogsAreSilent) {
    // The platform is set before the processor exists and decides which store address the signal
    // carries.
    engine().application().SetPlatform(engine::RuntimePlatform::Android);
    Make();
    Fail(S::ResponseCode::WRONG_CLIENT_VERSION, "old");
    EXPECT_EQ(signals,
              std::vector<std::string>{std::string("UpdateClient ") + BackendEventProcessor::AndroidAppUrl});
    // An outdated client also freezes the queue.
    EXPECT_TRUE(queue->IsFrozen());
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(BackendEventProcessorTest, SilencedHooksShowNoDialog) {
    auto& p = Make();
    // An exception in the shared logic does not count as a critical error, while a failed hash
    // check does; neither opens a dialog or sends a signal.
    RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Invoke("rules broke");
    EXPECT_FALSE(p.CriticalError());
    Fail(S::ResponseCode::HASH_CHECK_FAILED, "hash");
    EXPECT_TRUE(p.CriticalError());
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(signals.empty());
}

class BackendLoggerServiceTest : public QueueEventsTest {};

TEST_F(BackendLoggerServiceTest, FailuresGoToTheConsoleWhileLoaded) {
    BackendLoggerService service;
    // The service gets its dependencies here, so this comes before LoadService, which starts the
    // logging of queue failures.
    container().BuildUp(service);
    service.LoadService();
    // The request is null, so the handlers must work from the exception alone.
    queue->OnConnectionProblem.Invoke(nullptr, std::runtime_error("timeout"));
    queue->OnFailed().Invoke(nullptr, std::runtime_error("bad code"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "timeout"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "bad code"));
    service.UnloadService();
    log().Clear();
    // After unloading, a failure on the same queue must no longer reach the log.
    queue->OnFailed().Invoke(nullptr, std::runtime_error("later"));
    EXPECT_FALSE(log().Contains("later"));
}

}  // namespace
}  // namespace fox::backend::testing
