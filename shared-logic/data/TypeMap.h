#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/Type.h"

namespace fox::shared::protocol {

// A small map from a registered type to a value: open addressing on the type's address, so a lookup is
// one multiplication and usually one comparison, and nothing is allocated until the first entry.
template <class V>
class TypeMap {
public:
    const V* Find(const rt::Type* key) const {
        if (size_ == 0) return nullptr;
        for (size_t i = Home(key);; i = (i + 1) & Mask()) {
            const Slot& s = slots_[i];
            if (s.key == key) return &s.value;
            if (s.key == nullptr) return nullptr;
        }
    }

    // Inserts or replaces.
    void Set(const rt::Type* key, V value) {
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        size_t i = Home(key);
        while (slots_[i].key != nullptr && slots_[i].key != key) i = (i + 1) & Mask();
        if (slots_[i].key == nullptr) ++size_;
        slots_[i].key = key;
        slots_[i].value = std::move(value);
    }

    bool Erase(const rt::Type* key) {
        if (size_ == 0) return false;
        size_t i = Home(key);
        while (slots_[i].key != key) {
            if (slots_[i].key == nullptr) return false;
            i = (i + 1) & Mask();
        }
        // Backward shift: later entries of the same probe run move up, so no tombstones are needed.
        for (size_t j = (i + 1) & Mask(); slots_[j].key != nullptr; j = (j + 1) & Mask()) {
            size_t home = Home(slots_[j].key);
            bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (!stays) {
                slots_[i] = std::move(slots_[j]);
                i = j;
            }
        }
        slots_[i] = Slot{};
        --size_;
        return true;
    }

    void Clear() {
        slots_.clear();
        size_ = 0;
        shift_ = 64;
    }

    size_t Size() const { return size_; }

private:
    struct Slot {
        const rt::Type* key = nullptr;
        V value{};
    };

    size_t Mask() const { return slots_.size() - 1; }
    // Fibonacci hashing: the high bits of the product spread aligned addresses over the slots.
    size_t Home(const rt::Type* key) const {
        return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        size_t capacity = old.empty() ? 8 : old.size() * 2;
        slots_.assign(capacity, Slot{});
        shift_ = 64;
        for (size_t c = capacity; c > 1; c >>= 1) --shift_;
        size_ = 0;
        for (Slot& s : old)
            if (s.key != nullptr) Set(s.key, std::move(s.value));
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
    unsigned shift_ = 64;
};

}  // namespace fox::shared::protocol
