#pragma once

#include <cstdint>

namespace fox::services::assets {

// How urgent a bundle download is; a smaller value is served first.
enum class CachingPriority : std::int32_t {
    High = 0,
    HighMedium = 1,
    Medium = 2,
    LowMedium = 3,
    Low = 4,
};

inline constexpr int kCachingPriorityCount = 5;

}  // namespace fox::services::assets
