#pragma once

#include <string>
#include <string_view>

#include "runtime/TimeSpan.h"

namespace fox::core {

// Clock and countdown texts of durations.
class FormatTime {
public:
    // "H:MM:SS" with the span's whole hours (any number of them, at least one digit).
    static std::string Format(rt::TimeSpan time);
    // From one day on, longFormat with {0} days and {1} hours; below, shortFormat with {0} hours,
    // {1} minutes and {2} seconds. A malformed format throws rt::FormatException.
    static std::string FormatAuto(rt::TimeSpan remaining, std::string_view shortFormat,
                                  std::string_view longFormat);
};

}  // namespace fox::core
