#pragma once

#include <string>

#include "backend/events/GlobalNotificationId.h"
#include "runtime/Object.h"

namespace fox::backend {

// Shows the update-the-client notification with the store page to open.
struct UpdateClientSignal {
    FOX_STRUCT(UpdateClientSignal, "Common.Core.Features.BackendLogging.UpdateClientSignal")
    std::string PlatformMarketUri;
    GlobalNotificationId NotificationId() const { return GlobalNotificationId::UpdateClient; }
};

}  // namespace fox::backend
