/*
 * Turns durations into text, one method with a fixed clock layout and one with layouts the caller
 * supplies.
 */
#include "core/formatting/FormatTime.h"

#include <cstdint>

#include "runtime/Format.h"

namespace fox::core {

std::string FormatTime::Format(rt::TimeSpan time) {
    // Taken from the total ticks so that days count as hours: 1 day, 1 hour, 3 minutes and 7
    // seconds gives "25:03:07".
    const int64_t hours = time.Ticks() / rt::TimeSpan::TicksPerHour;
    return rt::Format("{0:D1}:{1:D2}:{2:D2}", hours, time.Minutes(), time.Seconds());
}

std::string FormatTime::FormatAuto(rt::TimeSpan remaining, std::string_view shortFormat,
                                   std::string_view longFormat) {
    // Exactly 24 hours already uses longFormat, with 1 and 0.
    if (remaining.Ticks() >= rt::TimeSpan::TicksPerDay)
        return rt::Format(longFormat, remaining.Days(), remaining.Hours());
    return rt::Format(shortFormat, remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

}  // namespace fox::core
