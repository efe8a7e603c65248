/*
 * Runs the stats client against a real listener on the loopback address, but with a clock that the
 * tests step by hand. The client connects on a worker thread, so the tests wait in real time for
 * its warnings, its connected state or the received lines before they go on. Stepping the clock
 * decides when a new connection attempt is due, and lines sent meanwhile wait in a queue of
 * limited length. A sink on the root logger collects the warnings, which is how failed attempts
 * are counted.
 */
#include <gtest/gtest.h>

#include <spdlog/sinks/base_sink.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/stats/GraphiteClient.h"
#include "core/logging/LogManager.h"
#include "peers/graphite/GraphiteListener.h"
#include "runtime/Culture.h"

namespace fox::peers {
namespace {

using backend::GraphiteClient;
using namespace std::chrono_literals;

// The warnings the logging framework receives while it is installed.
class GraphiteWarnings : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Returns a copy made under the lock, since the client's worker may be logging at the same
    // time.
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::size_t Count(const std::string& part) {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const auto& line : lines_) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    bool WaitFor(const std::string& part, std::size_t count) {
        std::unique_lock lock(mutex_);
        // The condition is tested before any waiting, so lines that came earlier count as well and
        // callers pass a running total. It counts for itself because Count would lock the same
        // mutex again and hang.
        return arrived_.wait_for(lock, 30s, [&] {
            std::size_t n = 0;
            for (const auto& line : lines_) n += line.find(part) != std::string::npos ? 1 : 0;
            return n >= count;
        });
    }

protected:
    // The base class calls this with mutex_ held, so lines_ needs no lock here. Lines of other
    // levels also wake the waiters, who then just count again.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (msg.level == spdlog::level::warn) lines_.emplace_back(msg.payload.data(), msg.payload.size());
        arrived_.notify_all();
    }
    void flush_() override {}

private:
    std::vector<std::string> lines_;
    std::condition_variable_any arrived_;
};

class GraphiteClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        warnings_ = std::make_shared<GraphiteWarnings>();
        core::LogManager::Root()->add_sink(warnings_);
        // A port that nothing listens on until the test starts the listener there.
        port_ = listener_.Start();
        listener_.Stop();
    }
    // The root logger outlives the test and would otherwise go on feeding this sink.
    void TearDown() override { core::LogManager::Root()->remove_sink(warnings_); }

    std::unique_ptr<GraphiteClient> MakeClient() {
        // The clock reads the fixture's ticks through this, so the client must be gone before the
        // fixture is.
        return std::make_unique<GraphiteClient>("127.0.0.1", port_, [this] {
            return rt::DateTime::FromUnixTimeSeconds(0).AddTicks(ticks_.load());
        });
    }
    // A tick is 100 ns, which makes 10,000 to the millisecond: a step of 11 s adds 110,000,000.
    void Step(std::chrono::milliseconds by) { ticks_ += by.count() * 10'000; }
    // Stops before the system's own error text, which differs between platforms.
    std::string Refused() const { return "127.0.0.1:" + std::to_string(port_) + " connection error: "; }
    // The client learns of its connection on its worker thread.
    static bool WaitConnected(const GraphiteClient& client) {
        // Real time and not the stepped clock, which stands still while the worker connects.
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (!client.Connected()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::yield();
        }
        return true;
    }

    std::shared_ptr<GraphiteWarnings> warnings_;
    GraphiteListener listener_;
    int port_ = 0;
    // Starts at 1,700,000,000 s after the Unix epoch. Atomic because the client may read the clock
    // from its worker while a test steps it.
    std::atomic<std::int64_t> ticks_ = 1'700'000'000ll * 10'000'000;
};

TEST_F(GraphiteClientTest, KeepsTheNewestLinesWhileTheServerIsDownAndSendsThemInOrderOnceItIsUp) {
    auto client = MakeClient();
    ASSERT_TRUE(warnings_->WaitFor(Refused(), 1));
    for (int i = 0; i < 60000; ++i) client->SendStat("c", i, i);
    // The clock has not moved since the first attempt, so none of the 60,000 sends started
    // another.
    EXPECT_EQ(warnings_->Count(Refused()), 1u);

    ASSERT_EQ(listener_.Start(port_), port_);
    Step(11s);
    // This send starts the attempt and waits in the queue too, pushing out one more of the oldest.
    client->SendStat("c", 60000, 60000);
    ASSERT_TRUE(WaitConnected(*client));
    client->SendStat("c", 60001, 60001);

    ASSERT_TRUE(listener_.WaitForLines(50001, 30s));
    const auto lines = listener_.Lines();
    ASSERT_EQ(lines.size(), 50001u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string n = std::to_string(10001 + i);
        ASSERT_EQ(lines[i], "c " + n + " " + n) << i;
    }
}

TEST_F(GraphiteClientTest, StartsOneConnectionAttemptAtATimeAndTenSecondsApart) {
    auto client = MakeClient();  // the first attempt
    ASSERT_TRUE(warnings_->WaitFor(Refused(), 1));
    Step(20s);
    client->SendStat("a", 1);  // the second
    Step(500ms);
    client->SendStat("b", 2);  // the same second: none
    // Waits for the refusal before stepping on, so that the second attempt is over and cannot be
    // what holds back the next one.
    ASSERT_TRUE(warnings_->WaitFor(Refused(), 2));
    Step(5s);
    client->SendStat("c", 3);  // 5 s on: none
    Step(6s);
    client->SendStat("d", 4);  // 11 s on: the third
    ASSERT_TRUE(warnings_->WaitFor(Refused(), 3));

    // Everything waited in the queue, and goes out at the next attempt that reaches the server.
    listener_.Start(port_);
    Step(11s);
    client->SendStat("e", 5);
    ASSERT_TRUE(WaitConnected(*client));
    client->SendStat("f", 6, 7);
    ASSERT_TRUE(listener_.WaitForLines(6, 30s));
    EXPECT_EQ(warnings_->Count(Refused()), 3u);
    // The start plus the first 20 s. The half second stepped later is cut off in the stamps: b is
    // sent at t0 + 0.5 and stamped t0, e at t0 + 22.5 and stamped t0 + 22.
    const std::int64_t t0 = 1'700'000'020;
    const std::vector<std::string> expected = {
        "a 1 " + std::to_string(t0),      "b 2 " + std::to_string(t0),      "c 3 " + std::to_string(t0 + 5),
        "d 4 " + std::to_string(t0 + 11), "e 5 " + std::to_string(t0 + 22), "f 6 7"};
    EXPECT_EQ(listener_.Lines(), expected);
}

TEST_F(GraphiteClientTest, WritesFloatsInvariantlyAndRefusesValuesThatWouldBreakTheLine) {
    const rt::Culture& previous = rt::Culture::Current();
    // Russian writes a decimal comma, so a value formatted by the current culture would come out
    // as 1,5.
    rt::Culture::SetCurrent(*rt::Culture::Find("ru-RU"));
    listener_.Start(port_);
    auto client = MakeClient();
    ASSERT_TRUE(WaitConnected(*client));
    client->SendStat("bad counter", 1, 10);
    client->SendStat("c", "1\n2", 10);
    client->SendStat("c\r", 1, 10);
    // A line is counter, value and time parted by spaces and ended by a line break, so each of
    // these three would be read as other fields or another line.
    EXPECT_EQ(warnings_->Count("A counter or value may hold no space or line break"), 3u);
    client->SendStat("fps", 1.5f, 10);
    // 1.1f is not exactly 1.1; widened to a double and written with 16 digits it gives
    // 1.100000023841858.
    client->SendStat("ratio", 1.1f, 11);
    rt::Culture::SetCurrent(previous);
    ASSERT_TRUE(listener_.WaitForLines(2, 30s));
    EXPECT_EQ(listener_.Lines(), (std::vector<std::string>{"fps 1.5 10", "ratio 1.100000023841858 11"}));
}

TEST_F(GraphiteClientTest, AfterDisposeASendIsDroppedWithAWarning) {
    listener_.Start(port_);
    auto client = MakeClient();
    ASSERT_TRUE(WaitConnected(*client));
    client->SendStat("before", 1, 10);
    // The line has to arrive before Dispose, or the final comparison would depend on which came
    // first.
    ASSERT_TRUE(listener_.WaitForLines(1, 30s));
    client->Dispose();
    EXPECT_FALSE(client->Connected());
    client->SendStat("c", 1, 10);
    EXPECT_EQ(warnings_->Count("Can't send stat c 1 10. Client disposed"), 1u);
    client.reset();
    EXPECT_EQ(listener_.Lines(), (std::vector<std::string>{"before 1 10"}));
}

TEST_F(GraphiteClientTest, AConnectionTheServerDropsIsMadeAgainAndTheLinesWaitMeanwhile) {
    listener_.Start(port_);
    auto client = MakeClient();
    ASSERT_TRUE(WaitConnected(*client));
    client->SendStat("a", 1, 1);
    ASSERT_TRUE(listener_.WaitForLines(1, 30s));
    listener_.DropConnections();
    // Writes into a closed connection fail once the peer's reset has come back; until then the
    // kernel may take a line that is lost with the connection, as with any TCP sender.
    int sent = 2;
    while (client->Connected()) client->SendStat("b", sent++, 2);
    EXPECT_GE(warnings_->Count("Can't send stat. Error: "), 1u);
    Step(11s);
    client->SendStat("c", 3, 3);  // starts the attempt, waits
    ASSERT_TRUE(WaitConnected(*client));
    client->SendStat("d", 4, 4);
    ASSERT_TRUE(listener_.WaitForLine("d 4 4", 30s));
    const auto lines = listener_.Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], "c 3 3");
    EXPECT_EQ(lines.back(), "d 4 4");
    // One connection before the drop and one after it.
    EXPECT_EQ(listener_.accepted(), 2u);
}

}  // namespace
}  // namespace fox::peers
