#pragma once

#include "runtime/Object.h"

namespace fox::backend {

// Whether there is internet access; worker threads may wait for it.
class IInternetReachability {
    FOX_INTERFACE(IInternetReachability, "IInternetReachability")
public:
    virtual bool HasInternet() = 0;
    // Waits up to `timeout` milliseconds for access. On the main thread it never blocks: false.
    virtual bool WaitInternet(int timeout) = 0;
};

}  // namespace fox::backend
