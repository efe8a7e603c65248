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

}  // namespace fox::engine
