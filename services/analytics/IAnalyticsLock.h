#pragma once

#include "runtime/Object.h"

namespace fox::services::analytics {

// The developer tools' lock on analytics, which the developer flags keep across runs; while it is on
// the integrations send nothing but the attribution purchase.
class IAnalyticsLock {
    FOX_INTERFACE(IAnalyticsLock, "FG.Analytics.IAnalyticsLock")
public:
    virtual bool LockAnalytics() const = 0;
};

}  // namespace fox::services::analytics
