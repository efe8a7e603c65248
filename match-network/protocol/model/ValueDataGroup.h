#pragma once

#include <cstdint>

#include "match-network/protocol/model/DataGroup.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// What the groups compared by their id share: two groups of one run-time class are equal when both ids
// are null or the ids are equal (same id class, same number); the hash is the id's, 0 for none, XOR Salt.
// They serve as map keys (an equipment set names its weapons' list), through IdDataHash and IdDataEqual.
template <class Self, std::int32_t Salt>
class ValueDataGroup : public DataGroup {
public:
    bool Equals(const Self& other) const {
        if (&other == this) return true;
        return shared::protocol::IdIntData::AreEqual(IdData.get(), other.IdData.get());
    }
    bool Equals(const rt::Object* obj) const {
        if (obj == nullptr) return false;
        if (obj == this) return true;
        if (obj->GetType() != GetType()) return false;
        return Equals(static_cast<const Self&>(*obj));
    }
    std::int32_t GetHashCode() const { return (IdData ? IdData->GetHashCode() : 0) ^ Salt; }

    // The null-safe comparison of the == and != operators.
    static bool AreEqual(const Self* a, const Self* b) {
        if (a == b) return true;
        if (a == nullptr || b == nullptr) return false;
        return a->Equals(static_cast<const rt::Object*>(b));
    }
    friend bool operator==(const Self& a, const Self& b) { return AreEqual(&a, &b); }

protected:
    ValueDataGroup() = default;
};

}  // namespace fox::matchnet::protocol
