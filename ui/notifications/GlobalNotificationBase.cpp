/*
 * Holds what a notification needs to show one request: the request, the settings and the services,
 * and picks its background colour from the request's style. The constructor sets the first two.
 * SetServices must follow before a subclass uses a service, as those pointers start out null.
 */
#include "ui/notifications/GlobalNotificationBase.h"

#include <utility>

#include "ui/notifications/ItemWidgetPoolService.h"

namespace fox::ui::GlobalNotification {

// A null argument is replaced by a default object, so Signal() and GetBackgroundColor can
// dereference both pointers without a check.
GlobalNotificationBase::GlobalNotificationBase(GlobalNotificationSignalPtr request,
                                               std::shared_ptr<GlobalNotificationSettings> settings)
    : _Signal(request ? std::move(request) : std::make_shared<GlobalNotificationSignal>()),
      _Settings(settings ? std::move(settings) : std::make_shared<GlobalNotificationSettings>()) {}

GlobalNotificationBase::~GlobalNotificationBase() = default;

engine::Color GlobalNotificationBase::GetBackgroundColor() const {
    // There is no default label, so a compiler can warn when a new style lacks a case; an unlisted
    // value leaves the switch for the return below it.
    switch (_Signal->NotificationStyle) {
        case NotificationStyle::Message:
        case NotificationStyle::UpdateClient: return _Settings->MessageColor.ToColor();
        case NotificationStyle::Error:
        case NotificationStyle::Warning: return _Settings->ErrorColor.ToColor();
        case NotificationStyle::Usual: return _Settings->UsualColor.ToColor();
        case NotificationStyle::Common:
        case NotificationStyle::AvatarChange:
        case NotificationStyle::Buy:
        case NotificationStyle::CasePreview:
        case NotificationStyle::InGameSettingsPopup: return _Settings->CommonColor.ToColor();
        case NotificationStyle::Caching: break;
    }
    return engine::Color::white;
}

void GlobalNotificationBase::SetServices(std::shared_ptr<core::FGSettingsService> settings,
                                         std::shared_ptr<core::IResourceLoaderService> loader,
                                         std::shared_ptr<ItemWidgetPoolService> pool,
                                         std::shared_ptr<core::SignalBus> bus) {
    _SettingsService = std::move(settings);
    _ResourceLoaderService = std::move(loader);
    UIPoolService = std::move(pool);
    SignalBus = std::move(bus);
}

}  // namespace fox::ui::GlobalNotification

FOX_TYPE(fox::ui::GlobalNotification::GlobalNotificationBase)
