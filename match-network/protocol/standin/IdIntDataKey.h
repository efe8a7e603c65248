#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "shared-logic/data/IdIntData.h"

namespace fox::protocol {

// Ids as map keys by value, as the original's dictionaries keyed by id did (same class, same number).
inline std::int32_t IdValueHash(const IdIntData& id) {
    return id.Id;
}

struct IdIntDataValueHash {
    size_t operator()(const std::shared_ptr<IdIntData>& id) const {
        return id ? static_cast<size_t>(static_cast<std::uint32_t>(IdValueHash(*id))) : 0;
    }
};
struct IdIntDataValueEqual {
    bool operator()(const std::shared_ptr<IdIntData>& a, const std::shared_ptr<IdIntData>& b) const {
        return IdIntData::AreEqual(a.get(), b.get());
    }
};

}  // namespace fox::protocol
