/*
 * Converts a clock value to Unix seconds by scaling its 100-nanosecond ticks as a double.
 */
#include "core/formatting/DateTimeUtils.h"

namespace fox::core {

int64_t DateTimeUtils::TotalSeconds(const rt::DateTime& time) {
    const double seconds = static_cast<double>(time.Ticks() - rt::DateTime::UnixEpochTicks) * 1e-7;
    return static_cast<int64_t>(seconds);
}

}  // namespace fox::core
