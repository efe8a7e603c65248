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

// For raw pointers kept from handles: Moved() answers true at the first call and whenever a handle
// went null since the last true, which is when they are to be taken from the handles again.
class HandleGenerationStamp {
public:
    bool Moved() {
        const std::uint64_t now = HandleGeneration();
        if (now == seen_) [[likely]]
            return false;
        seen_ = now;
        return true;
    }
    // The next Moved() answers true, as after a change of the handles themselves.
    void Reset() { seen_ = ~std::uint64_t{0}; }

private:
    std::uint64_t seen_ = ~std::uint64_t{0};
};

}  // namespace fox::engine
