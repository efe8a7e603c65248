#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "backend/stats/StatsClient.h"
#include "runtime/DateTime.h"
#include "shared-logic/shared/LimitedQueue.h"

namespace spdlog {
class logger;
}

namespace fox::backend {

// Sends statistics to a Graphite server as plaintext lines "counter value ts\n" over TCP. Lines wait
// in a queue of the newest 50,000 while there is no connection; a connection attempt runs on the
// client's worker thread, one at a time and at least 10 s after the previous one began, and the
// first send over a connection writes the waiting lines in order before its own. Sends may come from
// any thread.
class GraphiteClient : public StatsClient {
public:
    static constexpr std::int32_t QueueCapacity = 50000;

    GraphiteClient(std::string host, std::int32_t port, UtcClock utcNow = {});
    ~GraphiteClient() override;

    using StatsClient::SendStat;
    // A counter or value holding a space, CR or LF would break the line protocol: refused with a
    // warning, nothing queued.
    void SendStat(const std::string& counter, const StatValue& value, std::int64_t ts) override;
    // Closes the connection and ends the worker; later sends are dropped with a warning.
    void Dispose();

    // Whether the last connection attempt succeeded and no write has failed on it since.
    bool Connected() const;

private:
    struct Link;
    struct Worker;

    // The connection when it is usable now; else null, maybe with an attempt started.
    std::shared_ptr<Link> CheckConnection();
    void Connect(const std::shared_ptr<Link>& link);
    bool WriteLines(Link& link, const std::string& line);

    std::unique_ptr<Worker> worker_;  // first to be made, last to go
    std::string _host;
    std::int32_t _port = 0;
    std::shared_ptr<spdlog::logger> Log;
    shared::LimitedQueue<std::string> _messageQueue{QueueCapacity};
    std::mutex _queueLock;
    std::shared_ptr<Link> _client;  // null after Dispose
    std::atomic<bool> connecting = false;
    mutable std::mutex _sync;
    rt::DateTime _retryTime = rt::DateTime::MinValue;
};

}  // namespace fox::backend
