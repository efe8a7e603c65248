#pragma once

#include <cstdint>

#include "runtime/DateTime.h"

namespace fox::shared {

// The rules' whole seconds since 1970-01-01, as the original computed them: ticks since the epoch
// as a double times 1e-7, truncated toward zero. The back-end's rules do the same, so it is kept
// exactly (not as an integer division).
struct DateTimeUtils {
    static std::int64_t TotalSeconds(const rt::DateTime& date) {
        return static_cast<std::int64_t>(static_cast<double>(date.Ticks() - rt::DateTime::UnixEpochTicks) *
                                         1e-7);
    }
    static rt::DateTime FromSeconds(std::int64_t seconds) {
        return rt::DateTime::FromUnixTimeSeconds(seconds);
    }
};

}  // namespace fox::shared
