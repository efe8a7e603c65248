#pragma once

#include "runtime/Object.h"

namespace fox::backend {

// Closes the global notification currently shown.
struct CloseNotificationSignal {
    FOX_STRUCT(CloseNotificationSignal, "CloseNotificationSignal")
};

}  // namespace fox::backend
