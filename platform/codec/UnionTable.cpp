#include "platform/codec/UnionTable.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/codec/MessagePackSerializationException.h"

namespace fox::platform::codec {

namespace {
size_t UnionTypeHash(const std::type_info* type) {
    return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 32);
}
}  // namespace

UnionTableBase::UnionTableBase(const rt::Type& union_type, std::vector<Slot> slots)
    : union_name_(union_type.FullName()),
      invalid_message_("Invalid Union data was detected. Type:global::" + union_type.FullName()),
      by_key_(std::move(slots)) {
    std::sort(by_key_.begin(), by_key_.end(), [](const Slot& a, const Slot& b) { return a.key < b.key; });
    for (size_t i = 1; i < by_key_.size(); ++i) {
        if (by_key_[i].key == by_key_[i - 1].key)
            throw std::logic_error("Union " + union_name_ + " lists key " + std::to_string(by_key_[i].key) +
                                   " twice");
    }
    for (size_t i = 0; i < by_key_.size(); ++i) {
        for (size_t k = i + 1; k < by_key_.size(); ++k) {
            if (*by_key_[i].type == *by_key_[k].type)
                throw std::logic_error("Union " + union_name_ + " lists a case type twice");
        }
    }
    size_t places = 1;
    while (places <= 2 * by_key_.size()) places *= 2;
    by_type_.assign(places, Slot{0, nullptr, npos});
    const size_t mask = places - 1;
    for (const Slot& slot : by_key_) {
        size_t i = UnionTypeHash(slot.type) & mask;
        while (by_type_[i].type != nullptr) i = (i + 1) & mask;
        by_type_[i] = slot;
    }
}

size_t UnionTableBase::IndexOfType(const std::type_info& type) const {
    // A case is found in a probe or two, where a binary search mispredicts a branch at most of its
    // steps; a null type marks a free place, and one at least is free.
    const size_t mask = by_type_.size() - 1;
    for (size_t i = UnionTypeHash(&type) & mask;; i = (i + 1) & mask) {
        const Slot& slot = by_type_[i];
        if (slot.type == &type) return slot.index;
        if (slot.type == nullptr) break;
    }
    // Type identities are normally unique objects; compare by value before calling the type unregistered.
    for (const Slot& s : by_key_) {
        if (*s.type == type) return s.index;
    }
    return npos;
}

size_t UnionTableBase::IndexOfKey(std::int32_t key) const {
    auto it = std::lower_bound(by_key_.begin(), by_key_.end(), key,
                               [](const Slot& s, std::int32_t k) { return s.key < k; });
    return it != by_key_.end() && it->key == key ? it->index : npos;
}

bool UnionTableBase::ReadHeader(MessagePackReader& r, size_t& index) const {
    if (r.TryReadNil()) return false;
    if (r.ReadArrayHeaderUnchecked() != 2) ThrowInvalidUnion();
    std::int32_t key = r.ReadInt32();
    index = IndexOfKey(key);
    if (index == npos) {
        r.Skip();  // an unknown case reads as null; the pair is consumed whole
        return false;
    }
    return true;
}

void UnionTableBase::ThrowInvalidUnion() const {
    throw MessagePackSerializationException(invalid_message_);
}

}  // namespace fox::platform::codec
