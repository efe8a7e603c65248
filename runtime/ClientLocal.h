#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace fox::rt {

// Which of the clients run in this process is running now: 0 unless a host of several clients in
// one process (the stepped tests of one match) switches between them.
class ClientContext {
public:
    static int Current() { return CurrentSlot().load(std::memory_order_relaxed); }
    static void SetCurrent(int client) { CurrentSlot().store(client, std::memory_order_relaxed); }

private:
    static std::atomic<int>& CurrentSlot() {
        static std::atomic<int> current{0};
        return current;
    }
};

// A process-wide value that each client of the process has its own copy of (the global container,
// the start-up's state, the command processor ...). Client 0's copy is the plain static.
template <class T>
class ClientLocal {
public:
    T& Get() {
        const int client = ClientContext::Current();
        if (client == 0) return first_;
        std::lock_guard lock(mutex_);
        auto& slot = others_[client];
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    T& operator*() { return Get(); }
    T* operator->() { return &Get(); }

private:
    T first_{};
    std::mutex mutex_;
    std::map<int, std::unique_ptr<T>> others_;
};

}  // namespace fox::rt
