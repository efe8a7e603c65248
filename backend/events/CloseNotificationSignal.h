#pragma once

#include "runtime/Object.h"

namespace fox::backend::Events {

// Closes the global notification currently shown.
struct CloseNotificationSignal {
    FOX_STRUCT(CloseNotificationSignal, "CloseNotificationSignal")
};

}  // namespace fox::backend::Events
