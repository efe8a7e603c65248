/*
 * Checks how statistics are turned into text, printed and gathered at intervals, and how players
 * are split for A/B tests. A gatherer reads its provider at each tick and passes the value to
 * PrepareAndSend, which the test class overrides to write to a console client over a string
 * stream. Ticks arrive while the test waits, so the counters are atomic or guarded by a mutex, and
 * the stream is read after the gatherer is gone.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <sstream>

#include "backend/stats/ConsoleStatsClient.h"
#include "backend/stats/StatValue.h"
#include "backend/stats/StatsGathererBase.h"
#include "runtime/Culture.h"
#include "shared-logic/base/AbTesting.h"

namespace fox::backend {
namespace {

TEST(StatValue, WritesNumbersInTheInvariantRoundTripFormWhateverTheCulture) {
    const rt::Culture& previous = rt::Culture::Current();
    const rt::Culture* russian = rt::Culture::Find("ru-RU");
    // Checked before the culture is switched, so a failure here leaves the current one untouched.
    ASSERT_NE(russian, nullptr);
    rt::Culture::SetCurrent(*russian);
    // A float is widened to double first, so 1.1f shows the digits of its nearest float value.
    // Plain digits last up to 1e14 and down to 0.0001; 1e15 and 1.25e-5 take an exponent.
    const struct {
        StatValue value;
        const char* text;
    } cases[] = {
        {1.5f, "1.5"},
        {1.1f, "1.100000023841858"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-2.5, "-2.5"},
        {0.0, "0"},
        {123456.0, "123456"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1.25e-5, "1.25E-05"},
        {0.0001, "0.0001"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {42, "42"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {true, "True"},
        {"text", "text"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.Text(), c.text);
    // The loop uses expectations, not assertions, so a wrong text cannot skip this and leave later
    // tests in the Russian culture.
    rt::Culture::SetCurrent(previous);
}

TEST(ConsoleStatsClient, PrintsEachStatisticAsALine) {
    std::ostringstream out;
    // The clock stands one tick short of the next second; the printed 1700000000 shows that the
    // fraction is cut, not rounded. The first statistic passes its own time, 10, and does not use
    // the clock.
    ConsoleStatsClient client(out,
                              [] { return rt::DateTime::FromUnixTimeSeconds(1700000000).AddTicks(9999999); });
    client.SendStat("c", 1, 10);
    client.SendStat("fps", 59.5f);
    EXPECT_EQ(out.str(), "'c': '1' (10)\n'fps': '59.5' (1700000000)\n");
}

class CountingStatsProvider : public IStatsProvider<int> {
public:
    int GetStats() override { return ++reads; }
    std::atomic<int> reads = 0;
};

// Sends what it read; counts its ticks and notes one that comes after Dispose.
class CountingStatsGatherer : public StatsGathererBase<int> {
public:
    using StatsGathererBase::StatsGathererBase;
    // Ticks must stop while this class's mutex and its override still exist; the base destructor
    // would run too late. After an explicit Dispose this is a second call, so Dispose has to be
    // repeatable.
    ~CountingStatsGatherer() override { Dispose(); }

    // Gives up after 30 seconds and returns false, so a gatherer that does not tick fails the test
    // instead of hanging it.
    bool WaitForTicks(int count) {
        std::unique_lock lock(mutex_);
        return ticked_.wait_for(lock, std::chrono::seconds(30), [&] { return ticks_ >= count; });
    }
    void Dispose() override {
        StatsGathererBase::Dispose();
        // Set after the base has returned, so a tick still finishing during the disposal does not
        // count as late.
        disposed_ = true;
    }
    std::atomic<bool> lateTick = false;

protected:
    void PrepareAndSend(StatsClient& client, const int& stat) override {
        if (disposed_) lateTick = true;
        client.SendStat("reads", stat, 0);
        {
            std::lock_guard lock(mutex_);
            // Counted after the send, so whoever waits for three ticks knows that three lines have
            // been written.
            ++ticks_;
        }
        ticked_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable ticked_;
    int ticks_ = 0;
    std::atomic<bool> disposed_ = false;
};

TEST(StatsGathererBase, SendsWhatItsProviderGivesAtEveryTickUntilDisposed) {
    auto out = std::make_shared<std::ostringstream>();
    auto client = std::make_shared<ConsoleStatsClient>(*out);
    auto provider = std::make_shared<CountingStatsProvider>();
    {
        CountingStatsGatherer gatherer(rt::TimeSpan::FromMilliseconds(20), client, provider);
        ASSERT_TRUE(gatherer.WaitForTicks(3));
        gatherer.Dispose();
        const int reads = provider->reads;
        EXPECT_FALSE(gatherer.lateTick);
        EXPECT_EQ(provider->reads, reads);
    }
    // The number of ticks varies, so just the start is compared: 17 characters for the first line
    // and 11 for the second up to its value.
    EXPECT_EQ(out->str().substr(0, 28), "'reads': '1' (0)\n'reads': '2");
}

TEST(AbTesting, AnEvenFirstByteIsTheExperimentGroup) {
    // The lowest bit of the first byte decides: 0x02 is in the experiment group, 0x03 is not.
    std::array<std::uint8_t, 16> id{};
    id[0] = 0x02;
    EXPECT_TRUE(shared::AbTesting::IsInExperimentGroup(id));
    id[0] = 0x03;
    EXPECT_FALSE(shared::AbTesting::IsInExperimentGroup(id));
}

}  // namespace
}  // namespace fox::backend
