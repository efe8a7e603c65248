/*
 * Converts between date-time ticks and whole Unix seconds.
 */
#include "backend/time/TimeUtils.h"

#include "runtime/TimeSpan.h"

namespace fox::backend {

rt::DateTime TimeUtils::ConvertFromUnixTimestamp(std::int64_t seconds) {
    return rt::DateTime(rt::DateTime::UnixEpochTicks + seconds * rt::TimeSpan::TicksPerSecond);
}

std::int64_t TimeUtils::ConvertToUnixTimestamp(const rt::DateTime& date) {
    const std::int64_t ticks = date.Ticks() - rt::DateTime::UnixEpochTicks;
    std::int64_t seconds = ticks / rt::TimeSpan::TicksPerSecond;
    // Integer division truncates towards zero: -5,000,000 ticks gives 0 with a negative remainder,
    // so one is subtracted to get -1.
    if (ticks % rt::TimeSpan::TicksPerSecond < 0) --seconds;
    return seconds;
}

}  // namespace fox::backend
