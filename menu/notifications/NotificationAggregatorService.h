#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/contexts/ILoadableService.h"
#include "core/localization/ILocalization.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "menu/notifications/NotificationVisitors.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::menu {

// Hears every typed notification signal, finds the designed content of its id and lets the visitor of
// the content's type turn both into a request for the global notification service. Global, loaded
// once per run; its subscriptions last as long as it does.
class NotificationAggregatorService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(NotificationAggregatorService, "GlobalNotification.NotificationAggregatorService", rt::Object,
              core::ILoadableService)
    FOX_DEPENDENCIES(NotificationAggregatorService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_Localization),
                     FOX_DEPENDENCY(_SettingsGameService))
public:
    ~NotificationAggregatorService() override;
    void LoadService() override;

    const std::shared_ptr<ui::GlobalNotificationSettings>& Settings() const { return _Settings; }

private:
    using Accept = std::function<void(NotificationVisitor&, const NotificationVisitor::Content&)>;
    // Fires the request the signal makes; without content it logs and shows nothing. A notificator
    // content for a signal that needs an answer raises core::InvalidCastException to the sender.
    void Handle(backend::GlobalNotificationId id, const char* signalName, const Accept& accept);
    template <class TSignal>
    void Listen(backend::GlobalNotificationId id, const char* signalName);
    template <class TSignal>
    void ListenObject(const char* signalName);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<ui::GlobalNotificationSettings> _Settings;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

// The name of a notification id, as the designers' asset labels it.
std::string GlobalNotificationIdName(backend::GlobalNotificationId id);

}  // namespace fox::menu
