#pragma once

#include "runtime/DateTime.h"
#include "runtime/Object.h"

namespace fox::backend {

// The current date and time as the back-end's clock has it (the shared time registers itself under
// this interface).
class ITimeProvider {
    FOX_INTERFACE(ITimeProvider, "CorvidLib.Utils.ITimeProvider")
public:
    virtual rt::DateTime Now() = 0;
};

}  // namespace fox::backend
