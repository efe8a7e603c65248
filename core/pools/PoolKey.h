#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "runtime/Object.h"

namespace fox::core {

// A pool's address: its component class and its registration name (none for an unnamed pool).
struct PoolKey {
    std::optional<std::string> Id;
    const rt::Type* Type = nullptr;

    friend bool operator==(const PoolKey& a, const PoolKey& b) { return a.Id == b.Id && a.Type == b.Type; }
    std::size_t Hash() const {
        std::size_t h = Id ? std::hash<std::string>{}(*Id) * 397 : 0;
        return Type ? h ^ std::hash<const rt::Type*>{}(Type) : h;
    }
};

}  // namespace fox::core
