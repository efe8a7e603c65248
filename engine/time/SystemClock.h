#pragma once

#include "engine/time/IClock.h"

namespace fox::engine {

// The machine's clocks: steady for the frame loop, system for the date.
class SystemClock : public IClock {
public:
    double MonotonicSeconds() const override;
    std::int64_t UtcNowTicks() const override;
};

}  // namespace fox::engine
