#pragma once

#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

namespace fox::menu {

// The time left until the end of the day, in whole seconds; fired at each change of that value.
struct EndDaySecondTimerSignal {
    FOX_STRUCT(EndDaySecondTimerSignal, "EndDaySecondTimerSignal")
    rt::TimeSpan Span;
};

}  // namespace fox::menu
