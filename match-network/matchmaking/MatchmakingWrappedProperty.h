#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

namespace fox::matchnet {

// A one-slot mailbox from a worker thread to the frame loop: only the latest value is delivered.
template <class T>
class MatchmakingWrappedProperty {
public:
    explicit MatchmakingWrappedProperty(std::function<void(const T&)> changeAction = {})
        : _ChangeAction(std::move(changeAction)) {}

    // Any thread: the value is stored before the flag announces it.
    void SetProperty(T value) {
        {
            std::lock_guard lock(_lock);
            _Property = std::move(value);
        }
        _changed.store(true, std::memory_order_release);
    }

    T Property() const {
        std::lock_guard lock(_lock);
        return _Property;
    }

    bool Changed() const { return _changed.load(std::memory_order_acquire); }

    // The frame loop: clears the flag, then hands the current value to the change action.
    void Update() {
        _changed.store(false, std::memory_order_release);
        const T value = Property();
        if (_ChangeAction) _ChangeAction(value);
    }

private:
    mutable std::mutex _lock;
    T _Property{};
    std::atomic<bool> _changed{false};
    std::function<void(const T&)> _ChangeAction;
};

}  // namespace fox::matchnet
