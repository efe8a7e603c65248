#include "platform/codec/UnionTable.h"

#include <algorithm>
#include <stdexcept>

#include "platform/codec/MessagePackSerializationException.h"

namespace fox::platform::codec {

UnionTableBase::UnionTableBase(const rt::Type& union_type, std::vector<Slot> slots)
    : union_name_(union_type.FullName()),
      invalid_message_("Invalid Union data was detected. Type:global::" + union_type.FullName()),
      by_type_(slots),
      by_key_(std::move(slots)) {
    std::sort(by_type_.begin(), by_type_.end(), [](const Slot& a, const Slot& b) { return a.type < b.type; });
    std::sort(by_key_.begin(), by_key_.end(), [](const Slot& a, const Slot& b) { return a.key < b.key; });
    for (size_t i = 1; i < by_key_.size(); ++i) {
        if (by_key_[i].key == by_key_[i - 1].key)
            throw std::logic_error("Union " + union_name_ + " lists key " + std::to_string(by_key_[i].key) +
                                   " twice");
    }
    for (size_t i = 0; i < by_type_.size(); ++i) {
        for (size_t k = i + 1; k < by_type_.size(); ++k) {
            if (*by_type_[i].type == *by_type_[k].type)
                throw std::logic_error("Union " + union_name_ + " lists a case type twice");
        }
    }
}

size_t UnionTableBase::IndexOfType(const std::type_info& type) const {
    auto it = std::lower_bound(by_type_.begin(), by_type_.end(), &type,
                               [](const Slot& s, const std::type_info* t) { return s.type < t; });
    if (it != by_type_.end() && it->type == &type) return it->index;
    // Type identities are normally unique objects; compare by value before calling the type unregistered.
    for (const Slot& s : by_type_) {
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
