#pragma once

#include <memory>

#include "core/resources/IResourceLoaderService.h"
#include "core/settings/FGSettingsService.h"
#include "core/signals/SignalBus.h"
#include "core/ui/Panel.h"
#include "engine/math/Color.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "ui/notifications/GlobalNotificationSettings.h"
#include "ui/notifications/GlobalNotificationSignal.h"

namespace fox::ui::GlobalNotification {

class ItemWidgetPoolService;

// What shows one request: a modal notification or a notificator. It tells once, through
// OnNotificationHide, that it has gone.
class GlobalNotificationBase : public rt::Object {
    FOX_CLASS(GlobalNotificationBase, "GlobalNotification.GlobalNotificationBase", rt::Object)

public:
    GlobalNotificationBase(GlobalNotificationSignalPtr request,
                           std::shared_ptr<GlobalNotificationSettings> settings);
    ~GlobalNotificationBase() override;

    rt::Event<GlobalNotificationBase*> OnNotificationHide;

    const GlobalNotificationSignal& Signal() const { return *_Signal; }
    // The panel it is shown on; none for a notificator.
    virtual core::Panel* Panel() const = 0;
    virtual void ShowNotification() = 0;
    virtual void HideNotification(bool force) = 0;
    virtual void Dispose() = 0;
    virtual void OnInjected() {}

    // The style's palette colour; white for Caching and unknown styles.
    engine::Color GetBackgroundColor() const;

    // The global container's services (its controller hands them over when it makes it).
    void SetServices(std::shared_ptr<core::FGSettingsService> settings,
                     std::shared_ptr<core::IResourceLoaderService> loader,
                     std::shared_ptr<ItemWidgetPoolService> pool, std::shared_ptr<core::SignalBus> bus);

protected:
    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<ItemWidgetPoolService> UIPoolService;
    std::shared_ptr<core::SignalBus> SignalBus;
    GlobalNotificationSignalPtr _Signal;
    std::shared_ptr<GlobalNotificationSettings> _Settings;
};

}  // namespace fox::ui::GlobalNotification
