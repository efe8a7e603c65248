#pragma once

#include <functional>
#include <string>
#include <utility>

#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::ui::GlobalNotification {

enum class NotificationType { Big = 0, Small = 1 };

enum class NotificationStyle {
    Message = 0,
    Error = 1,
    Common = 2,
    AvatarChange = 3,
    Warning = 4,
    Buy = 5,
    Usual = 6,
    CasePreview = 7,
    InGameSettingsPopup = 8,
    UpdateClient = 9,
    Caching = 10,
};

// One request to show a notification; the notification that shows it keeps it.
class GlobalNotificationSignal final : public rt::Object {
    FOX_CLASS(GlobalNotificationSignal, "GlobalNotification.GlobalNotificationSignal", rt::Object)
public:
    GlobalNotificationSignal() = default;
    GlobalNotificationSignal(rt::Nullable<std::string> notificationText, rt::Nullable<std::string> header,
                             rt::Nullable<std::string> subHeader, NotificationStyle notificationStyle,
                             bool arrows, bool canClose, bool isDeletable, std::function<void()> closeAction)
        : NotificationText(std::move(notificationText)),
          Header(std::move(header)),
          SubHeader(std::move(subHeader)),
          IsDeletable(isDeletable),
          CanClose(canClose),
          NotificationStyle(notificationStyle),
          CloseAction(std::move(closeAction)),
          Arrows(arrows) {}
    // A notificator: a small notice that hides by itself.
    GlobalNotificationSignal(rt::Nullable<std::string> notificationText, NotificationStyle notificationStyle)
        : NotificationText(std::move(notificationText)),
          NotificationStyle(notificationStyle),
          Type(NotificationType::Small) {}

    rt::Nullable<std::string> NotificationText;
    rt::Nullable<std::string> Header;
    rt::Nullable<std::string> SubHeader;
    bool IsDeletable = false;
    bool CanClose = false;
    bool CanCloseBySideClick = true;
    GlobalNotification::NotificationStyle NotificationStyle = NotificationStyle::Message;
    // Run only when the notification is closed with force (its close button or a side click).
    std::function<void()> CloseAction;
    bool ForceClose = false;
    NotificationType Type = NotificationType::Big;
    rt::Nullable<std::string> HeaderLabel;
    bool Arrows = false;
};

}  // namespace fox::ui::GlobalNotification
