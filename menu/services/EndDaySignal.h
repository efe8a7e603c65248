#pragma once

#include "runtime/Object.h"

namespace fox::menu {

// The day of the shared clock has ended (midnight UTC).
struct EndDaySignal {
    FOX_STRUCT(EndDaySignal, "EndDaySignal")
};

}  // namespace fox::menu
