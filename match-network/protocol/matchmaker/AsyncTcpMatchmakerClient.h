#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "match-network/protocol/matchmaker/MatchmakerMessageProcessor.h"

namespace fox::matchnet::matchmaker {

// Connects to the matchmaker in the background: six attempts alternating IPv4 and IPv6, 100 ms
// apart; the connected socket becomes the processor's stream.
class AsyncTcpMatchmakerClient : public MatchmakerMessageProcessor {
public:
    enum class ConnectionState { Connecting, Connected, ConnectionFailed };

    AsyncTcpMatchmakerClient(std::string host, std::int32_t port,
                             MatchmakerClock clock = SteadyMatchmakerClock());
    ~AsyncTcpMatchmakerClient() override;

    // Starts connecting; callbacks registered before this see the first message.
    void Start();
    // Stops connecting, then closes the stream.
    void Dispose() override;
    ConnectionState State() const { return _state.load(); }
    // The address family of each attempt made so far, in order (4 or 6).
    std::vector<int> Attempts() const;
    std::string LastError() const;

    std::chrono::milliseconds RetryPause{100};

private:
    void Run();

    std::string _host;
    std::int32_t _port;
    MatchmakerClock _clock;
    std::atomic<ConnectionState> _state{ConnectionState::Connecting};
    std::atomic<bool> _stopping{false};
    mutable std::mutex _lock;
    std::vector<int> attempts_;
    std::string lastError_;
    std::mutex connectorLock_;
    std::thread connector_;
};

}  // namespace fox::matchnet::matchmaker
