#pragma once

#include <cstdint>

namespace fox::engine {

// The one source of time for an engine: a monotonic real-time reading for the frame loop and the
// wall-clock UTC date. Tests inject a ManualClock; the app runs on the SystemClock.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds on a monotonic clock with an arbitrary origin.
    virtual double MonotonicSeconds() const = 0;
    // UTC now in 100 ns ticks since 0001-01-01 (the .NET date-time scale).
    virtual std::int64_t UtcNowTicks() const = 0;
};

// Ticks at 1970-01-01T00:00:00Z.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
inline constexpr std::int64_t kTicksPerSecond = 10000000LL;

}  // namespace fox::engine
