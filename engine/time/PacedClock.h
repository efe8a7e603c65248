#pragma once

#include <atomic>
#include <cstdint>

#include "engine/time/IClock.h"
#include "engine/time/SystemClock.h"

namespace fox::engine {

// The clock of a run faster (or slower) than real time: its monotonic reading moves only by the
// frames a PacedRunner steps, and other threads (the embedded peers') may read it. The date stays the
// machine's, so that what it stamps agrees with peers that keep the wall clock.
class PacedClock final : public IClock {
public:
    double MonotonicSeconds() const override {
        return static_cast<double>(nanos_.load(std::memory_order_acquire)) * 1e-9;
    }
    std::int64_t UtcNowTicks() const override { return wall_.UtcNowTicks(); }
    // The monotonic reading in whole milliseconds, for the peers' clocks.
    std::int64_t Milliseconds() const { return nanos_.load(std::memory_order_acquire) / 1'000'000; }

    // Moves the monotonic reading forward; negative amounts are ignored.
    void Advance(double seconds);

private:
    std::atomic<std::int64_t> nanos_{0};
    SystemClock wall_;
};

}  // namespace fox::engine
