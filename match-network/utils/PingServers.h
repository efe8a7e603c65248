#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/config/Config.h"
#include "backend/config/PhotonServerDescription.h"
#include "core/di/DependencyTable.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::matchnet {

// Measures the round trip to each configured room-service server on a worker thread and makes the
// fastest one current. One worker at a time: a run that outlasts TimeoutSeconds is cancelled and
// joined before the next starts, and what it would still have found is thrown away.
class PingServers final : public engine::MonoBehaviour {
    FOX_CLASS(PingServers, "PingServers", engine::MonoBehaviour)
    FOX_DEPENDENCIES(PingServers, FOX_DEPENDENCY(_config))

public:
    static constexpr std::int32_t TimeoutSeconds = 10;
    static constexpr std::int32_t kUnresolved = 2147483647;
    static constexpr std::int32_t kNoAnswerMs = 5000;
    static constexpr std::int32_t kUnmeasured = 1000;

    // How a run reads time and waits; the wait answers false once the run is cancelled. The default
    // is the steady clock.
    struct RunClock {
        std::function<std::int64_t()> NowMs;
        std::function<bool(std::int32_t ms, const std::atomic<bool>& cancelled)> Sleep;
    };

    // The server currently chosen: the first configured one, then the fastest measured one.
    static std::optional<backend::PhotonServerDescription> PhotonServerDescription;
    static PingServers* instance;

    ~PingServers() override;

    // The port the connects are timed on.
    std::int32_t PingPort = 80;
    RunClock Clock = SteadyClock();

    static std::int32_t CurrentPing();
    std::int32_t GetServerResponseTime(const backend::PhotonServerDescription& server) const;
    std::optional<backend::PhotonServerDescription> GetFastestServer() const;
    bool IsResultsReady() const { return _finished.load(std::memory_order_acquire); }
    void TryPing();
    // Bound to the connection-problem message box.
    void Retry() { TryPing(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Measuring threads alive in this process.
    static std::int32_t WorkerCount() { return workers_.load(); }
    // One server, as a run measures it: three timed connects, 5000 when they do not succeed in time,
    // 2147483647 when the name does not resolve.
    static std::int32_t MeasureServer(const std::string& host, std::int32_t port, const RunClock& clock,
                                      const std::atomic<bool>& cancelled);
    static RunClock SteadyClock();

private:
    using Results = std::vector<std::pair<backend::PhotonServerDescription, std::int32_t>>;
    void StopWorker();
    static bool SameServer(const backend::PhotonServerDescription& a,
                           const backend::PhotonServerDescription& b);

    std::shared_ptr<backend::Config> _config;
    // Last measured round trips in milliseconds, under _lock.
    Results _pingTime;
    mutable std::mutex _lock;
    std::atomic<bool> _finished{false};
    float _runningTime = 0.0f;
    std::thread _thread;
    // Shared with the worker so that a cancelled run never publishes.
    std::shared_ptr<std::atomic<bool>> cancelled_;

    static std::atomic<std::int32_t> workers_;
};

}  // namespace fox::matchnet
