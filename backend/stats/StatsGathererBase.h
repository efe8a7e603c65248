#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "backend/stats/IStatsProvider.h"
#include "backend/stats/StatsClient.h"
#include "runtime/TimeSpan.h"

namespace fox::backend {

// Reads its provider's statistics every period on a timer thread of its own and hands them to
// PrepareAndSend with its client. The first tick comes one period after construction, which must
// outlast a subclass's own construction; a subclass calls Dispose() in its destructor, so that no tick
// reaches a half-destroyed object.
template <class StatT>
class StatsGathererBase {
public:
    StatsGathererBase(rt::TimeSpan gatherPeriod, std::shared_ptr<StatsClient> statsClient,
                      std::shared_ptr<IStatsProvider<StatT>> statsProvider)
        : _statsClient(std::move(statsClient)), _statsProvider(std::move(statsProvider)) {
        const auto period =
            std::chrono::milliseconds(static_cast<std::int64_t>(gatherPeriod.TotalMilliseconds()));
        _timer = std::make_unique<std::thread>([this, period] { Tick(period); });
    }
    virtual ~StatsGathererBase() { StopTimer(); }
    StatsGathererBase(const StatsGathererBase&) = delete;
    StatsGathererBase& operator=(const StatsGathererBase&) = delete;

    // Stops the timer and waits for a tick that is running; no tick follows.
    virtual void Dispose() { StopTimer(); }

protected:
    virtual void PrepareAndSend(StatsClient& statsClient, const StatT& stat) = 0;

private:
    void Tick(std::chrono::milliseconds period) {
        std::unique_lock lock(_mutex);
        while (!_stopped) {
            if (_wake.wait_for(lock, period, [this] { return _stopped; })) break;
            lock.unlock();
            PrepareAndSend(*_statsClient, _statsProvider->GetStats());
            lock.lock();
        }
    }
    void StopTimer() {
        {
            std::lock_guard lock(_mutex);
            _stopped = true;
        }
        _wake.notify_all();
        if (!_timer || !_timer->joinable()) return;
        // From a tick itself the thread ends on its own once the tick returns.
        if (_timer->get_id() == std::this_thread::get_id()) {
            _timer->detach();
        } else {
            _timer->join();
        }
        _timer.reset();
    }

    std::shared_ptr<StatsClient> _statsClient;
    std::shared_ptr<IStatsProvider<StatT>> _statsProvider;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopped = false;
    std::unique_ptr<std::thread> _timer;
};

}  // namespace fox::backend
