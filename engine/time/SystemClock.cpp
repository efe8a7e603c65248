/*
 * Reads the standard library's steady clock as seconds and its system clock as ticks.
 */
#include "engine/time/SystemClock.h"

#include <chrono>

#include "runtime/DateTime.h"

namespace fox::engine {

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UtcNowTicks() const {
    using namespace std::chrono;
    // Counted from the Unix epoch, hence the offset below: one second is 1,000,000,000 ns, or
    // 10,000,000 ticks.
    auto since_epoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return rt::DateTime::UnixEpochTicks + since_epoch / 100;
}

}  // namespace fox::engine
