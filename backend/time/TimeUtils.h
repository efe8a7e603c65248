#pragma once

#include <cstdint>

#include "runtime/DateTime.h"

namespace fox::backend {

// Unix timestamps (whole seconds since 1970-01-01) and date-times; time zone marks are ignored.
struct TimeUtils {
    static rt::DateTime ConvertFromUnixTimestamp(std::int64_t seconds);
    // Rounded down, also before 1970.
    static std::int64_t ConvertToUnixTimestamp(const rt::DateTime& date);
};

}  // namespace fox::backend
