/*
 * Signal fired by BackendEventProcessor when a lasting connection loss may be shown; it carries no
 * data beyond its fixed notification id.
 */
#pragma once

#include "backend/events/GlobalNotificationId.h"
#include "runtime/Object.h"

namespace fox::backend {

// Shows the no-internet notification.
struct NoInternetSignal {
    FOX_STRUCT(NoInternetSignal, "Common.Core.Features.BackendLogging.NoInternetSignal")
    GlobalNotificationId NotificationId() const { return GlobalNotificationId::NoInternet; }
};

}  // namespace fox::backend
