/*
 * Adds each step in one atomic operation, so that a reader on another thread gets a whole value.
 */
#include "engine/time/PacedClock.h"

#include <cmath>

namespace fox::engine {

void PacedClock::Advance(double seconds) {
    if (!(seconds > 0)) return;
    nanos_.fetch_add(static_cast<std::int64_t>(std::llround(seconds * 1e9)), std::memory_order_acq_rel);
}

}  // namespace fox::engine
