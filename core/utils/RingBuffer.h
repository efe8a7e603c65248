#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "core/utils/ArgumentOutOfRangeException.h"
#include "core/utils/InvalidOperationException.h"
#include "core/utils/NotSupportedException.h"

namespace fox::core {

// A list of fixed capacity that overwrites its oldest element when full. Logical index 0 is the
// oldest element, Count() - 1 the newest. Indexed writes insert (they do not replace), as the
// original's list interface did; Add on a full buffer drops the oldest, Insert drops the newest.
template <class T>
class RingBuffer {
public:
    explicit RingBuffer(int32_t capacity) {
        if (capacity < 1) throw ArgumentOutOfRangeException("capacity", "Must be greater than zero");
        capacity_ = capacity;
        buffer_.resize(static_cast<size_t>(capacity));
    }

    int32_t Capacity() const { return capacity_; }
    int32_t Count() const { return count_; }
    bool IsFull() const { return count_ == capacity_; }
    bool IsReadOnly() const { return false; }

    const T& operator[](int32_t index) const {
        CheckIndex(index, count_);
        return buffer_[Slot(index)];
    }
    const T& Get(int32_t index) const { return (*this)[index]; }
    // The original's indexer setter: an insertion at `index`.
    void Set(int32_t index, T value) { Insert(index, std::move(value)); }

    void Add(T item) {
        buffer_[Wrap(position_)] = std::move(item);
        position_ = static_cast<int32_t>(Wrap(static_cast<int64_t>(position_) + 1));
        if (count_ < capacity_) ++count_;
        ++version_;
    }

    void Insert(int32_t index, T item) {
        CheckIndex(index, count_ + 1);
        if (index == count_) {
            Add(std::move(item));
            return;
        }
        const int64_t m = std::min(count_, capacity_ - 1);
        const int64_t p = static_cast<int64_t>(Slot(index));
        for (int64_t j = p + (m - index); j > p; --j) buffer_[Wrap(j)] = std::move(buffer_[Wrap(j - 1)]);
        buffer_[static_cast<size_t>(p)] = std::move(item);
        if (count_ < capacity_) {
            ++count_;
            position_ = static_cast<int32_t>(Wrap(static_cast<int64_t>(position_) + 1));
        }
        ++version_;
    }

    void RemoveAt(int32_t index) {
        CheckIndex(index, count_);
        for (int32_t j = index; j < count_ - 1; ++j) buffer_[Slot(j)] = std::move(buffer_[Slot(j + 1)]);
        buffer_[Wrap(static_cast<int64_t>(position_) - 1)] = T();
        position_ = static_cast<int32_t>(Wrap(static_cast<int64_t>(position_) - 1));
        --count_;
        ++version_;
    }

    bool Remove(const T& item) {
        const int32_t index = IndexOf(item);
        if (index == -1) return false;
        RemoveAt(index);
        return true;
    }

    int32_t IndexOf(const T& item) const {
        for (int32_t i = 0; i < count_; ++i) {
            if (buffer_[Slot(i)] == item) return i;
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    void Clear() {
        std::fill(buffer_.begin(), buffer_.end(), T());
        position_ = 0;
        count_ = 0;
        ++version_;
    }

    // Oldest first into target[start...]; the target's own bounds are the only check.
    void CopyTo(std::span<T> target, int32_t start) const {
        if (start < 0 || static_cast<size_t>(start) + static_cast<size_t>(count_) > target.size())
            throw ArgumentOutOfRangeException("arrayIndex");
        for (int32_t i = 0; i < count_; ++i) target[static_cast<size_t>(start + i)] = buffer_[Slot(i)];
    }

    // The original's enumerator: each step ends quietly once the index reaches the current count (also
    // after a Clear), and otherwise fails with "Collection changed" if the buffer changed meanwhile.
    class Enumerator {
    public:
        explicit Enumerator(const RingBuffer& owner) : owner_(&owner), version_(owner.version_) {}

        bool MoveNext() {
            if (index_ >= owner_->count_) return false;
            if (version_ != owner_->version_) throw InvalidOperationException("Collection changed");
            current_ = index_++;
            return true;
        }
        const T& Current() const { return owner_->buffer_[owner_->Slot(current_)]; }
        [[noreturn]] void Reset() { throw NotSupportedException(); }

    private:
        const RingBuffer* owner_;
        int64_t version_;
        int32_t index_ = 0;
        int32_t current_ = -1;
    };
    Enumerator GetEnumerator() const { return Enumerator(*this); }

    // Range-for over the enumerator, with the same checks.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        explicit Iterator(const RingBuffer& owner) : e_(owner) { valid_ = e_.MoveNext(); }
        const T& operator*() const { return e_.Current(); }
        Iterator& operator++() {
            valid_ = e_.MoveNext();
            return *this;
        }
        bool operator!=(std::default_sentinel_t) const { return valid_; }

    private:
        Enumerator e_;
        bool valid_ = false;
    };
    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    static void CheckIndex(int32_t index, int32_t limit) {
        if (index < 0 || index >= limit) throw ArgumentOutOfRangeException("index");
    }
    // The running position is kept reduced modulo the capacity, so it never nears overflow and the
    // slot arithmetic stays non-negative.
    size_t Wrap(int64_t slot) const {
        const int64_t r = slot % capacity_;
        return static_cast<size_t>(r < 0 ? r + capacity_ : r);
    }
    size_t Slot(int32_t index) const { return Wrap(static_cast<int64_t>(position_) - count_ + index); }

    std::vector<T> buffer_;
    int32_t position_ = 0;
    int64_t version_ = 0;
    int32_t capacity_ = 0;
    int32_t count_ = 0;
};

}  // namespace fox::core
