#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// An id record: equal to another only of the same exact class with an equal Id. The hash is computed
// once and kept, so an id must not change once it has been used as a key.
template <class T>
class IdData : public rt::Object, public IData {
public:
    using rt::Object::GetType;  // the exact class's override answers for both bases

    T Id{};
    mutable std::optional<std::int32_t> _CachedHashCode;

    // Equal ids of any id class of this T.
    bool Equals(const IdData& other) const { return Id == other.Id; }
    // False for null and for another run-time class.
    bool Equals(const rt::Object* obj) const {
        if (obj == nullptr) return false;
        if (obj == this) return true;
        if (obj->GetType() != GetType()) return false;
        return Equals(static_cast<const IdData&>(*obj));
    }
    std::int32_t GetHashCode() const {
        if (!_CachedHashCode) _CachedHashCode = HashOf(Id);
        return *_CachedHashCode;
    }
    std::string ToString() const override {
        if constexpr (std::is_integral_v<T>) {
            return std::to_string(Id);
        } else {
            return Id.ValueOr(std::string());
        }
    }

    // The null-safe comparison: two nulls are equal, one null is not.
    static bool AreEqual(const IdData* a, const IdData* b) {
        if (a == b) return true;
        if (a == nullptr || b == nullptr) return false;
        return a->Equals(static_cast<const rt::Object*>(b));
    }

protected:
    IdData() = default;
    explicit IdData(T id) : Id(std::move(id)) {}

private:
    static std::int32_t HashOf(const T& id) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<std::int32_t>(id);
        } else {
            return id ? static_cast<std::int32_t>(std::hash<std::string>{}(*id)) : 0;
        }
    }
};

// Ids held as map keys by value, as the original's dictionaries keyed by id compared them.
struct IdDataHash {
    template <class Id>
    std::size_t operator()(const std::shared_ptr<Id>& id) const {
        return id ? static_cast<std::size_t>(static_cast<std::uint32_t>(id->GetHashCode())) : 0;
    }
};
struct IdDataEqual {
    template <class Id>
    bool operator()(const std::shared_ptr<Id>& a, const std::shared_ptr<Id>& b) const {
        return Id::AreEqual(a.get(), b.get());
    }
};

}  // namespace fox::shared::protocol
