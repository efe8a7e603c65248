#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace fox::backend {

// A flag that worker threads wait on and the main thread sets or resets.
class ManualResetEvent {
public:
    void Set() {
        {
            std::lock_guard lock(_lock);
            _set = true;
        }
        _changed.notify_all();
    }
    void Reset() {
        std::lock_guard lock(_lock);
        _set = false;
    }
    bool WaitOne(int timeoutMs) {
        std::unique_lock lock(_lock);
        return _changed.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                                 [this] { return _set; });
    }
    bool IsSet() {
        std::lock_guard lock(_lock);
        return _set;
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    bool _set = false;
};

// The thread on which the reachability classes were first used, in practice the main thread.
inline std::thread::id& ReachabilityMainThread() {
    static std::thread::id id = std::this_thread::get_id();
    return id;
}

// The wait both probes share: never on the main thread.
bool WaitOnReachabilityEvent(ManualResetEvent& event, int timeout);

}  // namespace fox::backend
