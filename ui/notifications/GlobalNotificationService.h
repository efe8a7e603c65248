#pragma once

#include <map>
#include <memory>

#include "core/contexts/ILoadableService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "ui/notifications/NotificationControllers.h"

namespace fox::ui::GlobalNotification {

// The one global receiver of notification requests: each goes to the controller of its type. Loaded
// once per run and never unloaded. The aggregator of the typed notification signals fires its
// requests here and shares the settings record (GlobalNotificationSettings) with it.
class GlobalNotificationService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(GlobalNotificationService, "GlobalNotification.GlobalNotificationService", rt::Object,
              core::ILoadableService)
    FOX_DEPENDENCIES(GlobalNotificationService, FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_GlobalUiPanelsService), FOX_DEPENDENCY(_SettingsGameService),
                     FOX_DEPENDENCY(_ResourceLoaderService), FOX_DEPENDENCY(_RoutineExecutor))

public:
    // Its subscriptions last as long as it does.
    ~GlobalNotificationService() override;
    void LoadService() override;
    // Whether a modal notification is queued or on screen (what the device's back key closes first).
    bool ShowNotificationNow() const;

    const std::shared_ptr<GlobalNotificationSettings>& Settings() const { return _Settings; }
    NotificationControllerBase* Controller(NotificationType type) const;

private:
    void Show(const GlobalNotificationSignalPtr& request);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<GlobalPanelsService> _GlobalUiPanelsService;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    std::shared_ptr<GlobalNotificationSettings> _Settings;
    std::map<NotificationType, std::shared_ptr<NotificationControllerBase>> _Controllers;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::ui::GlobalNotification
