#pragma once

#include <memory>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "ui/notifications/GlobalNotificationService.h"

namespace fox::ui {

// The device's back key, checked after every frame's work: it closes the global notification shown,
// and only without one it goes back like an on-screen back button.
class GlobalInputService final : public rt::Object,
                                 public core::ILoadableService,
                                 public core::IUnloadableService {
    FOX_CLASS(GlobalInputService, "Common.Features.GlobalInput.GlobalInputService", rt::Object,
              core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(GlobalInputService, FOX_DEPENDENCY(_EventProvider), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_GlobalNotificationService))

public:
    void LoadService() override;
    void UnloadService() override;
    // One check (what the after-frame event runs).
    void CheckBackKey();

private:
    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<GlobalNotification::GlobalNotificationService> _GlobalNotificationService;
    rt::ScopedSubscription lateUpdate_;
};

}  // namespace fox::ui
