/*
 * Prints a time span as text for JSON, taking the sign off first and splitting the magnitude into
 * days, clock time and fraction.
 */
#include "platform/codec/formatters/TimeSpanFormatter.h"

#include <cstdio>
#include <string>

namespace fox::platform {

void Formatter<rt::TimeSpan>::Json(JsonWriter& j, const rt::TimeSpan& value) {
    std::int64_t ticks = value.Ticks();
    bool negative = ticks < 0;
    // Negated as unsigned, because the smallest 64-bit value has no positive signed counterpart.
    std::uint64_t t = negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    std::uint64_t frac = t % rt::TimeSpan::TicksPerSecond;
    std::uint64_t secs = t / rt::TimeSpan::TicksPerSecond;
    char text[48];
    int n = 0;
    if (negative) text[n++] = '-';
    // Days appear only from 24 hours up: 95,400 seconds print as 1.02:30:00.
    if (secs >= 86400)
        n += std::snprintf(text + n, sizeof text - n, "%llu.", static_cast<unsigned long long>(secs / 86400));
    n += std::snprintf(
        text + n, sizeof text - n, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(secs / 3600 % 24),
        static_cast<unsigned long long>(secs / 60 % 60), static_cast<unsigned long long>(secs % 60));
    // Seven digits, one per decimal place of a tick; a whole second prints no fraction.
    if (frac != 0) std::snprintf(text + n, sizeof text - n, ".%07llu", static_cast<unsigned long long>(frac));
    j.String(text);
}

}  // namespace fox::platform
