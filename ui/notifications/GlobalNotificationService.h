#pragma once

#include <map>
#include <memory>

#include "core/contexts/ILoadableService.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "ui/notifications/NotificationControllers.h"

namespace fox::ui::GlobalNotification {

// The one global receiver of notification requests: each goes to the controller of its type. Loaded
// once per run and never unloaded.
class GlobalNotificationService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(GlobalNotificationService, "GlobalNotification.GlobalNotificationService", rt::Object,
              core::ILoadableService)
    FOX_DEPENDENCIES(GlobalNotificationService, FOX_DEPENDENCY(_SignalBus))

public:
    // Its subscriptions last as long as it does.
    ~GlobalNotificationService() override;
    void LoadService() override;
    // Whether a modal notification is queued or on screen (what the device's back key closes first).
    bool ShowNotificationNow() const;

private:
    void Show(const GlobalNotificationSignalPtr& request);
    NotificationControllerBase& ControllerOf(NotificationType type) const;

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::map<NotificationType, std::shared_ptr<NotificationControllerBase>> _Controllers;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::ui::GlobalNotification
