/*
 * Bounds a deque through Enqueue; the inherited push_back does not apply the limit.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>

namespace fox::shared {

// A first-in first-out queue that drops its oldest entry to make room.
template <class T>
class LimitedQueue : public std::deque<T> {
public:
    explicit LimitedQueue(std::int32_t maxCapacity) : _maxCapacity(maxCapacity) {
        if (maxCapacity < 1) throw std::invalid_argument("Capacity < 1. Use regular Queue.");
    }

    void Enqueue(T item) {
        // With capacity 2, adding c to a, b leaves b, c. The constructor's minimum of 1 ensures
        // there is an entry to drop here.
        if (static_cast<std::int64_t>(this->size()) >= _maxCapacity) this->pop_front();
        this->push_back(std::move(item));
    }

    T Dequeue() {
        if (this->empty()) throw std::logic_error("Queue empty.");
        T out = std::move(this->front());
        this->pop_front();
        return out;
    }

private:
    std::int32_t _maxCapacity;
};

}  // namespace fox::shared
