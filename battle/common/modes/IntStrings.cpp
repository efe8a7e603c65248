/*
 * Serves decimal texts from a shared table for 0 to 999 and from a per-thread buffer for other
 * values.
 */
#include "battle/common/modes/IntStrings.h"

#include <array>

namespace fox::battle::modes {

const std::string& IntString(int value) {
    constexpr int kCached = 1000;
    static const std::array<std::string, kCached> cache = [] {
        std::array<std::string, kCached> out;
        for (int i = 0; i < kCached; ++i) out[static_cast<std::size_t>(i)] = std::to_string(i);
        return out;
    }();
    if (value >= 0 && value < kCached) return cache[static_cast<std::size_t>(value)];
    // For 1000 or -1 the returned reference keeps its text only until this thread's next uncached
    // call.
    thread_local std::string other;
    other = std::to_string(value);
    return other;
}

}  // namespace fox::battle::modes
