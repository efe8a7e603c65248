#pragma once

#include <cstdint>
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
    // (hash of Id) * 397 ^ (hash of Type), each 0 when absent, in 32-bit wrapping arithmetic.
    std::int32_t Hash() const {
        const auto id = Id ? static_cast<std::uint32_t>(std::hash<std::string>{}(*Id)) : 0u;
        const auto type = Type ? static_cast<std::uint32_t>(std::hash<const rt::Type*>{}(Type)) : 0u;
        return static_cast<std::int32_t>((id * 397u) ^ type);
    }
};

}  // namespace fox::core
