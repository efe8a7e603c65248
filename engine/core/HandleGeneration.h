#pragma once

#include <atomic>
#include <cstdint>

namespace fox::engine {

namespace detail {
inline std::atomic<std::uint64_t> handle_generation{0};
}

// Moves on whenever a handle starts reading null (its object destroyed, or freed undestroyed), in
// any engine of the process: raw pointers taken from live handles stay valid while it stays the same.
inline std::uint64_t HandleGeneration() {
    return detail::handle_generation.load(std::memory_order_relaxed);
}

namespace detail {
// Called where an object's handles are cleared.
inline void HandlesCleared() {
    handle_generation.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

}  // namespace fox::engine
