/*
 * Rounds each step to whole nanoseconds before adding it to the counter behind both readings.
 */
#include "engine/time/ManualClock.h"

#include <cmath>

namespace fox::engine {

void ManualClock::Advance(double seconds) {
    // Written negated so that NaN is dropped along with zero and negative amounts.
    if (!(seconds > 0)) return;
    AdvanceNanoseconds(static_cast<std::int64_t>(std::llround(seconds * 1e9)));
}

void ManualClock::AdvanceNanoseconds(std::int64_t nanos) {
    if (nanos > 0) nanos_ += nanos;
}

}  // namespace fox::engine
