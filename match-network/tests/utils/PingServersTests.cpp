/*
 * Checks the server pinger, first its measuring function alone and then the component run through
 * engine frames. Real loopback sockets supply the answers, while replaceable clocks supply the
 * time, so measured values are exact and a run can be made to hang. The fixture registers a config
 * with the server list, adds the pinger with its clock and port, and steps frames while worker
 * threads do the pinging. Registration and the chosen server are shared by the whole process, so
 * the fixture undoes both.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "backend/config/Config.h"
#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "match-network/utils/PingServers.h"

namespace fox::matchnet {
namespace {

using backend::PhotonServerDescription;

// A loopback TCP port: listening (connects succeed without an accept) or, when closed, refusing.
class LoopbackPort {
public:
    explicit LoopbackPort(bool listen) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port asked for is 0 and the system picks a free one; getsockname then
        // tells which. It must be read before the socket is closed.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (listen) {
            ::listen(fd_, 64);
        } else {
            ::close(fd_);
            // Nothing listens on the port any more, so connects are refused; -1 keeps the
            // destructor from closing the descriptor twice.
            fd_ = -1;
        }
    }
    ~LoopbackPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    std::int32_t port() const { return port_; }

private:
    int fd_ = -1;
    std::int32_t port_ = 0;
};

// Time that moves `step` ms whenever it is read; waits return at once unless cancelled.
PingServers::RunClock SteppedClock(std::int64_t step) {
    // The count is shared by copies of the clock and atomic because workers read it. With a step
    // of 1, two successive reads give 1 and 2, a measured time of 1 ms.
    auto now = std::make_shared<std::atomic<std::int64_t>>(0);
    return {[now, step] { return now->fetch_add(step) + step; },
            [](std::int32_t, const std::atomic<bool>& cancelled) { return !cancelled.load(); }};
}

// A run that never ends on its own: its waits last until it is cancelled.
PingServers::RunClock StuckClock() {
    // Time stands still at 0, so no deadline measured by this clock can pass; the wait polls the
    // flag every millisecond and returns false once it is set.
    return {[] { return std::int64_t{0}; },
            [](std::int32_t, const std::atomic<bool>& cancelled) {
                while (!cancelled.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return false;
            }};
}

TEST(PingServersMeasureTest, ListeningUnresolvableAndRefusingServers) {
    const std::atomic<bool> running{false};
    const LoopbackPort listening(true);
    EXPECT_EQ(PingServers::MeasureServer("127.0.0.1", listening.port(), SteppedClock(1), running), 1);
    // The .invalid domain is reserved and never resolves; such a server gets the largest 32-bit
    // value, so it loses to one that answers.
    EXPECT_EQ(PingServers::MeasureServer("no-such-host.invalid", 80, SteppedClock(1), running), 2147483647);
    const LoopbackPort refusing(false);
    // A refused connection gives 5000, distinct from a name that does not resolve.
    EXPECT_EQ(PingServers::MeasureServer("127.0.0.1", refusing.port(), SteppedClock(100), running), 5000);
}

class PingServersTest : public engine::testing::EngineTest {
protected:
    PingServersTest() {
        // The config is registered before a test adds its pinger; tests fill in PhotonServers
        // through config_.
        config_ = engine::ScriptableObject::CreateInstance<backend::Config>();
        core::ContainerHolder::Container()->RegisterInstance<backend::Config>(
            core::ShareEngineObject(config_));
    }
    ~PingServersTest() override {
        // The pinger goes first, while the config is still registered and listening_ still open.
        // Then the process-wide server choice is cleared, so the next test starts with none.
        if (pinger_) engine::Object::DestroyImmediate(pinger_->gameObject());
        core::ContainerHolder::Container()->Unregister<backend::Config>();
        PingServers::PhotonServerDescription.reset();
    }

    // Call it once per test and before the first frame. PingPort points the pings at listening_,
    // whatever port the server descriptions name.
    PingServers* AddPinger(PingServers::RunClock clock) {
        pinger_ = engine::GameObject::Create("Ping")->AddComponent<PingServers>();
        pinger_->Clock = std::move(clock);
        pinger_->PingPort = listening_.port();
        return pinger_;
    }
    // Tests done before each frame and once more at the end, so it must bear repeated calls. With
    // 2000 frames it gives up after at least two seconds of real time.
    bool FramesUntil(const std::function<bool()>& done, int frames = 2000) {
        for (int i = 0; i < frames && !done(); ++i) {
            step().Step(0.001);
            // The pings run on worker threads: a yield gave them a few milliseconds in all, which a
            // loaded machine did not always schedule them in.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    LoopbackPort listening_{true};
    backend::Config* config_ = nullptr;
    PingServers* pinger_ = nullptr;
};

TEST_F(PingServersTest, TheFastestMeasuredServerBecomesCurrent) {
    // The unreachable server stands first, so merely keeping the first entry would fail the test.
    config_->PhotonServers = {PhotonServerDescription("far", "no-such-host.invalid", 5055),
                              PhotonServerDescription("near", "127.0.0.1", 5055)};
    PingServers* pinger = AddPinger(SteppedClock(1));
    step().Step(0.001);
    // A server is already chosen after one frame, before the results are in; the pinger disables
    // itself when they are.
    ASSERT_TRUE(PingServers::PhotonServerDescription);
    ASSERT_TRUE(FramesUntil([&] { return !pinger->enabled(); }));
    EXPECT_TRUE(pinger->IsResultsReady());
    EXPECT_EQ(PingServers::PhotonServerDescription->Name, "near");
    EXPECT_EQ(pinger->GetServerResponseTime(config_->PhotonServers[0]), 2147483647);
    EXPECT_EQ(PingServers::CurrentPing(), 1);
    // A server that was not in the run gets 1000, not the value of a failed one.
    EXPECT_EQ(pinger->GetServerResponseTime(PhotonServerDescription("unknown", "10.0.0.1", 5055)), 1000);
    EXPECT_EQ(PingServers::WorkerCount(), 0);
}

TEST_F(PingServersTest, ARunPastTheTimeOutIsReplacedByExactlyOneWorker) {
    config_->PhotonServers = {PhotonServerDescription("stuck", "127.0.0.1", 5055)};
    PingServers* pinger = AddPinger(StuckClock());
    // The first frame starts the one worker, which then hangs in its wait.
    step().Step(0.1);
    ASSERT_EQ(PingServers::WorkerCount(), 1);
    // Another 104 frames of 0.1 s bring the run to 10.5 s of engine time. The count must still be
    // 1: the hung worker has gone and its successor hangs in turn.
    for (int i = 0; i < 104; ++i) step().Step(0.1);
    EXPECT_EQ(PingServers::WorkerCount(), 1);
    EXPECT_FALSE(pinger->IsResultsReady());
    EXPECT_TRUE(pinger->enabled());
    // Nothing was measured, so the answer is still 1000.
    EXPECT_EQ(pinger->GetServerResponseTime(config_->PhotonServers[0]), 1000);

    // Destroying the pinger must cancel and finish its worker before returning, as the count is
    // read at once. Clearing pinger_ keeps the fixture from destroying it again.
    engine::Object::DestroyImmediate(pinger->gameObject());
    pinger_ = nullptr;
    EXPECT_EQ(PingServers::WorkerCount(), 0);
}

}  // namespace
}  // namespace fox::matchnet
