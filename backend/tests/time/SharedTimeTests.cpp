/*
 * Runs the clock component on a manually stepped engine with a request queue that posts nothing,
 * so each test decides when time passes and when a reply arrives. Make brings the component to the
 * state after Start, with one time request queued and counters attached to both events. A test
 * then answers that request with a chosen server timestamp, moves the clock and checks what Now
 * returns, which requests are queued and how often the events fired. The Unix timestamp
 * conversions are tested apart, without an engine.
 */
#include <gtest/gtest.h>

#include "backend/network/NetworkState.h"
#include "backend/tests/support/QueueEventsTest.h"
#include "backend/time/SharedTime.h"
#include "backend/time/TimeUtils.h"
#include "runtime/TimeSpan.h"

namespace fox::backend::testing {
namespace {

constexpr std::int64_t kServerTicks = 638'000'000'000'000'000;  // a date in 2022
constexpr std::int64_t kMinute = rt::TimeSpan::TicksPerMinute;

class SharedTimeTest : public QueueEventsTest {
protected:
    // The counters are attached before the step that runs Start, so they also see the very first
    // sync.
    SharedTime& Make() {
        SharedTime::Register(container());
        time = container().Resolve<SharedTime>().get();
        desync = time->AddOnTimeDesync([this] { ++desyncs; });
        sync = time->AddOnTimeSync([this] { ++syncs; });
        step().Step();  // Start
        return *time;
    }
    std::shared_ptr<S::Response> At(std::int64_t ticks) {
        auto r = Reply();
        r->Timestamp = ticks;
        return r;
    }

    SharedTime* time = nullptr;
    rt::Subscription desync, sync;
    int desyncs = 0;
    int syncs = 0;
};

// The device time can be compared for equality because the clock moves only when the test steps
// it.
TEST_F(SharedTimeTest, BeforeAnyReplyTheDeviceClockRulesAndOneRequestIsQueued) {
    SharedTime& t = Make();
    EXPECT_FALSE(t.Inited);
    EXPECT_FALSE(t.IsSynced());
    EXPECT_EQ(t.Now().Ticks(), engine::Time::UtcNowTicks());
    ASSERT_EQ(Queued("SyncTime").size(), 1u);
    EXPECT_NE(Queued("SyncTime")[0]->Header->SyncTime, nullptr);
    t.RequestSync();  // one is pending
    EXPECT_EQ(Queued("SyncTime").size(), 1u);
    // The time provider the command processor and the server log find is this component.
    EXPECT_EQ(container().Resolve<ITimeProvider>().get(), static_cast<ITimeProvider*>(&t));
}

TEST_F(SharedTimeTest, ReplyStartsTheClockAndItResyncsOnceAMinuteWhateverTheTraffic) {
    SharedTime& t = Make();
    Answer(Queued("SyncTime")[0], At(kServerTicks));
    EXPECT_TRUE(t.Inited);
    EXPECT_TRUE(t.IsSynced());
    EXPECT_EQ(syncs, 1);
    step().RunFor(10.0, 0.5);
    // Elapsed time is added once per frame, so the result may be off by one 0.5 s step; the 0.6 s
    // tolerance covers that.
    EXPECT_NEAR(static_cast<double>(t.Now().Ticks() - kServerTicks), 10.0 * rt::TimeSpan::TicksPerSecond,
                0.6 * rt::TimeSpan::TicksPerSecond);
    EXPECT_TRUE(Queued("SyncTime").empty());

    // Several minutes with busy traffic: every reply resets the clock, yet only one time request
    // is made per minute.
    for (int minute = 0; minute < 5; ++minute) {
        // The replies come 5 s apart and each moves the due time to 60 s ahead, so it is not
        // reached during the loop.
        for (int i = 0; i < 6; ++i) {
            step().RunFor(5.0, 0.5);
            OtherReply(At(kServerTicks + (minute + 1) * kMinute));
        }
        EXPECT_TRUE(Queued("SyncTime").empty()) << minute;
    }
    // Quiet now: a minute after the latest reply, exactly one request.
    step().RunFor(59.0, 0.5);
    EXPECT_TRUE(Queued("SyncTime").empty());
    // 59 s plus 1.5 s is 60.5 s after the last reply, just past the due time.
    step().RunFor(1.5, 0.5);
    ASSERT_EQ(Queued("SyncTime").size(), 1u);
    Answer(Queued("SyncTime")[0], At(kServerTicks + 10 * kMinute));
    step().RunFor(61.0, 0.5);
    // A second request can be queued only because the answer above cleared the in-progress flag.
    EXPECT_EQ(Queued("SyncTime").size(), 1u);
    // Sync is raised on leaving the desynced state, not per reply, so the many replies add nothing
    // to the first one.
    EXPECT_EQ(syncs, 1);
}

TEST_F(SharedTimeTest, HalfAnHourWithoutAReplyStopsTheClockAndDesyncsOnce) {
    SharedTime& t = Make();
    Answer(Queued("SyncTime")[0], At(kServerTicks));
    step().FastForward(29 * 60.0);
    EXPECT_NEAR(static_cast<double>(t.Now().Ticks() - kServerTicks), 29.0 * kMinute,
                1.0 * rt::TimeSpan::TicksPerSecond);
    EXPECT_EQ(desyncs, 0);
    // 29 + 2 = 31 minutes, past the 30-minute threshold.
    step().FastForward(2 * 60.0);
    // This call notices the stale clock and raises the desync; the repeated call shows that it is
    // raised once and that the time stays frozen.
    EXPECT_EQ(t.Now().Ticks(), kServerTicks);
    EXPECT_EQ(t.Now().Ticks(), kServerTicks);
    EXPECT_EQ(desyncs, 1);
    EXPECT_FALSE(t.IsSynced());
    // Only the one request a minute after the reply is pending; it comes back now.
    ASSERT_EQ(Queued("SyncTime").size(), 1u);
    Answer(Queued("SyncTime")[0], At(kServerTicks + 31 * kMinute));
    EXPECT_TRUE(t.IsSynced());
    EXPECT_EQ(syncs, 2);
    // No frame has run since the reply, so the elapsed part is zero and the time is exact.
    EXPECT_EQ(t.Now().Ticks(), kServerTicks + 31 * kMinute);
}

TEST_F(SharedTimeTest, SuspendedOrOfflineItNeitherDesyncsNorAsks) {
    SharedTime& t = Make();
    Answer(Queued("SyncTime")[0], At(kServerTicks));
    t.SetSuspend(true);
    step().FastForward(40 * 60.0);
    // Suspension skips the age check, so the clock keeps advancing past 30 minutes instead of
    // freezing.
    EXPECT_GT(t.Now().Ticks(), kServerTicks + 39 * kMinute);
    EXPECT_EQ(desyncs, 0);
    EXPECT_TRUE(Queued("SyncTime").empty());
    t.SetSuspend(false);

    // Offline (the network state has had no OK reply): the clock runs on, no desync.
    NetworkState::Register(container());
    auto* network = container().Resolve<NetworkState>().get();
    step().Step();
    ASSERT_TRUE(network->OfflineMode());
    // Start filled the dependencies before the network state was registered, so they are filled
    // again here. A Now() call between lifting the suspension and this line would see 40 minutes
    // and desync.
    container().BuildUp(*time);
    EXPECT_GT(t.Now().Ticks(), kServerTicks + 40 * kMinute);
    EXPECT_EQ(desyncs, 0);
}

TEST_F(SharedTimeTest, PauseDesyncsAndResumeAsksAgain) {
    SharedTime& t = Make();
    Answer(Queued("SyncTime")[0], At(kServerTicks));
    engine().SetApplicationPaused(true);
    EXPECT_FALSE(t.IsSynced());
    EXPECT_EQ(desyncs, 1);
    engine().SetApplicationPaused(false);
    // The first request was answered and removed, so this one comes from the resume.
    EXPECT_EQ(Queued("SyncTime").size(), 1u);
}

TEST_F(SharedTimeTest, DebugPrintWritesBothClocks) {
    SharedTime& t = Make();
    // No step follows the reply, so the elapsed ticks are 0 and the server time printed is the
    // timestamp itself.
    Answer(Queued("SyncTime")[0], At(rt::DateTime(2024, 5, 6, 7, 8, 9).Ticks()));
    t.DebugPrint();
    EXPECT_TRUE(log().Contains("Time since last sync 0"));
    EXPECT_TRUE(log().Contains("ServerTime: 07:08:09:"));
    EXPECT_TRUE(log().Contains("LocalTime: "));
}

TEST(TimeUtilsTest, UnixTimestampsRoundDown) {
    EXPECT_EQ(TimeUtils::ConvertFromUnixTimestamp(0).Ticks(), rt::DateTime::UnixEpochTicks);
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(rt::DateTime(1970, 1, 1, 0, 0, 1, 900)), 1);
    // Half a second before the epoch is -0.5 s, which rounds down to -1, not towards zero.
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(rt::DateTime(1969, 12, 31, 23, 59, 59, 500)), -1);
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(TimeUtils::ConvertFromUnixTimestamp(1'700'000'000)),
              1'700'000'000);
}

}  // namespace
}  // namespace fox::backend::testing
