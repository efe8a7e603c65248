#pragma once

#include <cstdint>

#include "engine/time/IClock.h"
#include "runtime/DateTime.h"

namespace fox::engine {

// A clock that moves only when told to. Kept in integer nanoseconds so that many small steps add
// up exactly.
class ManualClock : public IClock {
public:
    // 2024-01-01T00:00:00Z unless told otherwise.
    static constexpr std::int64_t kDefaultUtcTicks =
        rt::DateTime::UnixEpochTicks + 1704067200LL * rt::TimeSpan::TicksPerSecond;

    explicit ManualClock(std::int64_t utcTicks = kDefaultUtcTicks) : utc_ticks_(utcTicks) {}

    double MonotonicSeconds() const override { return static_cast<double>(nanos_) * 1e-9; }
    std::int64_t UtcNowTicks() const override { return utc_ticks_ + nanos_ / 100; }

    // Moves both readings forward; negative amounts are ignored (the clock never goes back).
    void Advance(double seconds);
    void AdvanceNanoseconds(std::int64_t nanos);
    // Sets the wall-clock date without moving the monotonic reading (a device clock change).
    void SetUtcNowTicks(std::int64_t ticks) { utc_ticks_ = ticks - nanos_ / 100; }

private:
    std::int64_t nanos_ = 0;
    std::int64_t utc_ticks_;
};

}  // namespace fox::engine
