#pragma once

#include <cstdint>

#include "runtime/DateTime.h"

namespace fox::core {

class DateTimeUtils {
public:
    // Whole seconds from 1970-01-01 00:00:00 to `time`, both read as clock values (the kind is
    // ignored), truncated toward zero. The rules and the back-end compute it the same way: ticks
    // as a double times 1e-7.
    static int64_t TotalSeconds(const rt::DateTime& time);
};

}  // namespace fox::core
