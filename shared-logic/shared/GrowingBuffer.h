/*
 * Owns one array that grows on demand to exactly the requested size and does not shrink. Growing
 * replaces the storage, so spans from GetSegment must be fetched again after EnsureSize or
 * GetBuffer.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace fox::shared {

// An array that is replaced by a longer one when a caller needs more room.
template <class T>
class GrowingBuffer {
public:
    explicit GrowingBuffer(std::int32_t initialSize) : _buffer(static_cast<std::size_t>(initialSize)) {}

    std::vector<T>& Array() { return _buffer; }

    void EnsureSize(std::int32_t size, bool copy) {
        if (static_cast<std::size_t>(size) <= _buffer.size()) return;
        std::vector<T> grown(static_cast<std::size_t>(size));
        if (copy) std::copy(_buffer.begin(), _buffer.end(), grown.begin());
        _buffer = std::move(grown);
    }

    // When the array has to grow, its old contents are dropped; otherwise they stay in place.
    std::vector<T>& GetBuffer(std::int32_t size) {
        EnsureSize(size, false);
        return _buffer;
    }

    std::span<T> GetSegment(std::int32_t offset, std::int32_t size) {
        // With 8 elements, offset 6 and size 2 pass, while offset 6 and size 3 throw.
        if (offset < 0 || size < 0 ||
            static_cast<std::size_t>(offset) + static_cast<std::size_t>(size) > _buffer.size())
            throw std::out_of_range("Segment outside the buffer");
        return std::span<T>(_buffer).subspan(static_cast<std::size_t>(offset),
                                             static_cast<std::size_t>(size));
    }

private:
    std::vector<T> _buffer;
};

}  // namespace fox::shared
