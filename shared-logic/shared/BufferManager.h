/*
 * Keeps returned arrays in one queue per length so that later requests can reuse them. A request
 * is rounded up to a bucket length and served from that queue, or by a fresh array when the queue
 * is empty. The caller owns the array until FreeBuffer zeroes it and queues it again. One mutex
 * guards the queues; the guard, exchange and resize helpers reach them through AllocBuffer and
 * FreeBuffer.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared-logic/shared/ObjectScopeGuard.h"

namespace fox::shared {

// A thread-safe pool of arrays whose lengths are powers of two minus one; arrays come back zeroed.
template <class T>
class BufferManager {
public:
    BufferManager() = default;
    explicit BufferManager(std::int32_t maxSize) : _maxSize(maxSize) {}

    // The length of the bucket that serves a request of `size` elements.
    static std::int64_t BucketLength(std::int64_t size) {
        // A size of 0 (or less) is bucket 1; the log of it would be undefined.
        const int k = size <= 0 ? 0 : static_cast<int>(std::log(static_cast<double>(size)) / std::log(2.0));
        // k is the whole part of log2(size), so the shift gives the next power of two above size:
        // 5 gives k = 2, then 8, and a length of 7.
        const std::uint32_t shifted = std::uint32_t{1} << ((k + 1) % 32);
        return static_cast<std::int32_t>(shifted - 1) < 0 ? std::numeric_limits<std::int32_t>::max()
                                                          : static_cast<std::int64_t>(shifted) - 1;
    }

    // The array can be longer than requested, so callers must remember the size they asked for.
    std::vector<T> AllocBuffer(std::int64_t size) {
        if (size > _maxSize)
            throw std::logic_error("Allocation size " + std::to_string(size) + " exceeds the limit of " +
                                   std::to_string(_maxSize));
        if (size < 0) throw std::invalid_argument("Allocation size " + std::to_string(size) + " is negative");
        const auto length = BucketLength(size);
        {
            std::lock_guard lock(_lock);
            auto it = _buffers.find(length);
            if (it != _buffers.end() && !it->second.empty()) {
                std::vector<T> out = std::move(it->second.front());
                it->second.pop_front();
                return out;
            }
        }
        return std::vector<T>(static_cast<std::size_t>(length));
    }

    ObjectScopeGuard<std::vector<T>> AllocBufferGuard(std::int64_t size) {
        // The callback captures this, so the manager must outlive the guard.
        return ObjectScopeGuard<std::vector<T>>(
            AllocBuffer(size), [this](std::vector<T>& data) { FreeBuffer(std::move(data)); });
    }

    void AllocExchange(std::vector<T>& buffer, std::int64_t size) {
        std::vector<T> old = std::move(buffer);
        // Old contents are not carried over; the old array is freed afterwards, so it cannot come
        // straight back as the new one.
        buffer = AllocBuffer(size);
        if (!old.empty()) FreeBuffer(std::move(old));
    }

    std::vector<T> Resize(std::vector<T> old, std::int64_t newSize) {
        if (newSize < static_cast<std::int64_t>(old.size())) return old;
        std::vector<T> out = AllocBuffer(newSize);
        // This fits because newSize is at least old.size() here; the elements after the copied
        // ones are already T{}.
        std::copy(old.begin(), old.end(), out.begin());
        FreeBuffer(std::move(old));
        return out;
    }

    void FreeBuffer(std::vector<T>&& data) {
        if (static_cast<std::int64_t>(data.size()) > _maxSize) return;
        std::lock_guard lock(_lock);
        // Cleared on return because AllocBuffer hands out queued arrays as they are.
        std::fill(data.begin(), data.end(), T{});
        const auto length = static_cast<std::int64_t>(data.size());
        _buffers[length].push_back(std::move(data));
    }

    void Clear() {
        std::lock_guard lock(_lock);
        _buffers.clear();
    }

    std::string ToString() const {
        std::lock_guard lock(_lock);
        std::int64_t reserved = 0;
        std::string lines;
        for (const auto& [length, queue] : _buffers) {
            // Counts elements, not bytes: two arrays of 7 and one of 15 make 29.
            reserved += length * static_cast<std::int64_t>(queue.size());
            if (!lines.empty()) lines += '\n';
            lines += std::to_string(length) + ": " + std::to_string(queue.size());
        }
        return "BufferManager reserved(" + std::to_string(reserved) + "):\n" + lines;
    }

private:
    std::int32_t _maxSize = std::numeric_limits<std::int32_t>::max();
    std::map<std::int64_t, std::deque<std::vector<T>>> _buffers;
    mutable std::mutex _lock;
};

}  // namespace fox::shared
